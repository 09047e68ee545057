// A model file that reaches Qt Widgets through a file of another extension.
#include "Label.inl"

namespace fixture {

QObject* Caption() {
    return MakeLabel(QStringLiteral("caption"));
}

} // namespace fixture
