#include "partsmgr/ui/PartsAdd.h"
#include "partsmgr/ui/PartsMng.h"
#include "platform/picture/RowBands.h"
#include "platform/system/CommandLine.h"
#include "platform/system/PathNames.h"
#include "platform/system/ProcessIdentity.h"
#include "platform/system/ProgramVersion.h"
#include "platform/system/QtTranslations.h"
#include "platform/system/TerminationRequests.h"
#include "platform/ui/CloseOnRequest.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/OpenApplication.h"
#include "platform/ui/QtDialogService.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

int main(int argc, char** argv) {
    const platform::CommandLine line = platform::ReadCommandLine(
        argc, argv,
        {QStringLiteral("Kumivar"), QStringLiteral("kumivar"), QString(),
         QStringLiteral("似顔絵のﾊﾟｰﾂを一覧し、表示し、削除し、別のﾌｧｲﾙから追加します。\n"
                        "起動したﾌｫﾙﾀﾞのﾊﾟｰﾂﾃﾞｰﾀﾍﾞｰｽを扱います。")});
    if (const auto exitCode = platform::AnswerWithoutRunning(line)) {
        return *exitCode;
    }
    // The parts databases and the lock live in the folder Kumivar starts in, under names that one
    // whose name cannot be named could not give.
    if (const auto exitCode = platform::RefuseFolderThatCannotBeNamed(
            QStringLiteral("Kumivar"), QStringLiteral("起動したﾌｫﾙﾀﾞ"), platform::CurrentFolder())) {
        return *exitCode;
    }
    int qtArgc = 1; // the options are read above; Qt reads none of its own
    const std::unique_ptr<QApplication> app =
        platform::OpenApplication(QStringLiteral("Kumivar"), qtArgc, argv);
    platform::KeepThreadsForTheRun();
    QApplication::setApplicationVersion(platform::ProgramVersion());
    QApplication::setQuitOnLastWindowClosed(false); // the frame ends the run, after the compaction
    platform::InstallJapaneseFonts();
    platform::InstallQtTranslations();
    platform::SetDialogService(std::make_unique<platform::QtDialogService>());

    // The frame's identity is taken first, so Pelmora sees the parts manager for the whole run.
    // Its data folder is the folder it starts in, where Pelmora keeps the same parts database.
    platform::ProcessIdentity identity(QStringLiteral("Kumivar"), QDir::currentPath());
    if (!identity.Announce()) {
        const QString problem = identity.HandOver();
        if (!problem.isEmpty()) {
            platform::Dialogs().Message(nullptr, problem, QStringLiteral("Kumivar"), platform::MsgButtons::Ok,
                                        platform::MsgIcon::Exclamation);
        }
        return 0;
    }
    if (platform::ProcessIdentity::IsRunning(QStringLiteral("Pelmora"), identity.Folder())) {
        platform::Dialogs().Message(
            nullptr,
            QStringLiteral("Pelmoraが実行中です。\r\nPelmoraを終了してから、Kumivarを実行して下さい。"),
            QStringLiteral("Kumivar"), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return 0;
    }

    partsmgr::PartsMng frame;
    QObject::connect(&identity, &platform::ProcessIdentity::raiseRequested, &frame.main(),
                     &partsmgr::PartsAdd::RestoreAndRaise);
    frame.main().show();
    // Shutdown and logout close the main window as its Exit does, so a due compaction runs; a
    // registration under way stops after the part in hand first.
    const QPointer<partsmgr::PartsAdd> mainWindow = &frame.main();
    const auto close = [&mainWindow] {
        return mainWindow ? mainWindow->CloseOnRequest() : platform::CloseOnRequest(nullptr);
    };
    const platform::TerminationRequests requests([close] { close(); }, close);
    return app->exec();
}
