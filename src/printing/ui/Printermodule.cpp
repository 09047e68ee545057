/*
 * Gives the printing windows their shared state, kept as a part of the session, and moves its
 * layout table to and from the layouts file under the application path. Problems with the file are
 * shown to the user here, so callers need no message of their own.
 */
#include "printing/ui/Printermodule.h"

#include "common/DataFiles.h"
#include "frame/ui/PelmoraSession.h"
#include "platform/ui/DialogService.h"
#include "printing/PrintLayoutFile.h"

namespace printing {

namespace {

void ShowFileProblem(QWidget* parent, const QString& text) {
    platform::Dialogs().Message(parent, text, QString(), platform::MsgButtons::Ok,
                                platform::MsgIcon::Exclamation);
}

} // namespace

PrinterModuleState& Printermodule(frame::PelmoraSession& session) {
    return session.Part<PrinterModuleState>();
}

QString PrintLayoutsPath(const QString& appPath) {
    return common::AppFile(appPath, QStringLiteral("PRTSET.DFT"));
}

// Returns nothing even when problems were shown: callers go on with the layouts the table then
// holds.
void LoadPrintLayouts(QWidget* parent, frame::PelmoraSession& session) {
    const QStringList problems =
        ReadLayoutFile(PrintLayoutsPath(session.Document().AppPath), Printermodule(session).Layouts);
    if (!problems.isEmpty()) {
        ShowFileProblem(parent, QStringLiteral("印刷用紙設定ファイルを一部読めませんでした。\n") +
                                    problems.join(QLatin1Char('\n')));
    }
}

// False means the message has already been shown; the table in memory is not rolled back.
bool SavePrintLayouts(QWidget* parent, frame::PelmoraSession& session) {
    const platform::FileResult written =
        WriteLayoutFile(PrintLayoutsPath(session.Document().AppPath), Printermodule(session).Layouts);
    if (!written.ok()) {
        ShowFileProblem(parent, QStringLiteral("印刷用紙設定ファイルに書き込めません。\n") + written.error);
        return false;
    }
    return true;
}

} // namespace printing
