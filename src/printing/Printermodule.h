#pragma once

#include "printing/PrintLayout.h"
#include "printing/PrintValues.h"

class QWidget;

namespace printing {

// What the printing windows share for the program's run: the layout table and the values of
// the last successful check. (Which picture to print is the frame's PrintSource.)
struct PrinterModuleState {
    PrintLayoutTable Layouts;
    PrintValues Values;
};

PrinterModuleState& Printermodule();

// The layouts file of the program folder.
QString PrintLayoutsPath(const QString& appPath);

// Reads the layouts file into the module's table; what could not be read is reported in one
// message box and the rest is used.
void LoadPrintLayouts(QWidget* parent, const QString& appPath);
// Rewrites the layouts file from the module's table; a failed write is reported.
void SavePrintLayouts(QWidget* parent, const QString& appPath);

} // namespace printing
