// A model file whose include names no header until the preprocessor expands it.
#define FIXTURE_HEADER "QtWidgets/QMessageBox"
#include FIXTURE_HEADER

namespace fixture {

void Tell(const QString& text) {
    QMessageBox::information(nullptr, text, text);
}

} // namespace fixture
