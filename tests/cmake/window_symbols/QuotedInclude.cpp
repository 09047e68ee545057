// A model file that names the module's header in quotes, as if it were one of ours.
#include "QtWidgets/QDialog"

namespace fixture {

QObject* MakeDialog() {
    return new QDialog;
}

} // namespace fixture
