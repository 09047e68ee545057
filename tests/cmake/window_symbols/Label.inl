// Included by a source of the library, though not one of its sources itself.
#include <QLabel>

namespace fixture {

inline QObject* MakeLabel(const QString& text) {
    return new QLabel(text);
}

} // namespace fixture
