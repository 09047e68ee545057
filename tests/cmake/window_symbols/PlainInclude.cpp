// A model file that includes a header of Qt Widgets by its name and makes a widget.
#include <QWidget>

namespace fixture {

QObject* MakeWidget() {
    return new QWidget;
}

} // namespace fixture
