// A model file that includes a header of Qt Print Support by its module path and prints.
#include <QtPrintSupport/QPrinter>

namespace fixture {

bool PrinterReady() {
    QPrinter printer;
    return printer.isValid();
}

} // namespace fixture
