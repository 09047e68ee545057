/*
 * Keeps the layout table and checked values in one shared object and ties the table to its file in
 * the program folder, with file trouble shown in a message box.
 */
#include "printing/Printermodule.h"

#include "common/DataFiles.h"
#include "frame/PublicMod.h"
#include "platform/system/DialogService.h"
#include "printing/PrintLayoutFile.h"

namespace printing {

namespace {

void ShowFileProblem(QWidget* parent, const QString& text) {
    platform::Dialogs().Message(parent, text, QString(), platform::MsgButtons::Ok,
                                platform::MsgIcon::Exclamation);
}

} // namespace

PrinterModuleState& Printermodule() {
    // Built at the first call and kept until the program ends, so references to it stay valid
    // throughout the run.
    static PrinterModuleState state;
    return state;
}

QString PrintLayoutsPath() {
    // Built anew at each call, so AppPath must be set before the first load.
    return common::AppFile(frame::PublicMod.Document.AppPath, QStringLiteral("PRTSET.DFT"));
}

void LoadPrintLayouts(QWidget* parent) {
    // The shared table is replaced even when the read fails; a missing file leaves it empty and is
    // reported like any other problem.
    const QStringList problems = ReadLayoutFile(PrintLayoutsPath(), Printermodule().Layouts);
    if (!problems.isEmpty()) {
        ShowFileProblem(parent, QStringLiteral("印刷用紙設定ファイルを一部読めませんでした。\n") +
                                    problems.join(QLatin1Char('\n')));
    }
}

void SavePrintLayouts(QWidget* parent) {
    QString error;
    if (!WriteLayoutFile(PrintLayoutsPath(), Printermodule().Layouts, &error)) {
        ShowFileProblem(parent, QStringLiteral("印刷用紙設定ファイルに書き込めません。\n") + error);
    }
}

} // namespace printing
