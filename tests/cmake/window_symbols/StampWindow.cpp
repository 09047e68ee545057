// A window library's function, which no model file may call.
#include <QWidget>

namespace fixture {

void OpenStampWindow() {
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

} // namespace fixture
