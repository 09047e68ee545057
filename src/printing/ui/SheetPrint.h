#pragma once

#include "printing/PrintValues.h"

#include <QString>
#include <functional>

class QImage;
class QPrinter;

namespace printing {

enum class PrintOutcome { Printed, Cancelled, Failed };

struct [[nodiscard]] PrintResult {
    PrintOutcome outcome = PrintOutcome::Failed;
    QString error; // the failure's description
};

// Prints rows x columns copies of the picture on one sheet at the layout's millimetres, one
// job on the printer. After every picture `keepGoing` runs (it lets waiting events run) and a
// false answer abandons the job so that nothing of it is printed.
PrintResult PrintSheet(QPrinter& printer, const QImage& picture, const PrintValues& values,
                       const std::function<bool()>& keepGoing);

} // namespace printing
