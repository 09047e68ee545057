#include "PelmoraWindows.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/StartUp.h"
#include "platform/picture/RowBands.h"
#include "platform/system/CommandLine.h"
#include "platform/system/PathNames.h"
#include "platform/ui/OpenApplication.h"

#include <QApplication>

int main(int argc, char** argv) {
    const platform::CommandLine line = platform::ReadCommandLine(
        argc, argv,
        {QStringLiteral("Pelmora"), QStringLiteral("pelmora"), QStringLiteral("[似顔絵ﾌｧｲﾙ]"),
         QStringLiteral(
             "ﾊﾟｰﾂを選んで似顔絵を作ります。似顔絵ﾌｧｲﾙ (.kzt) を指定すると、それを開いて始めます。\n"
             "ﾌﾟﾛｸﾞﾗﾑのﾌｫﾙﾀﾞのﾊﾟｰﾂﾃﾞｰﾀﾍﾞｰｽと設定を使います。")});
    if (const auto exitCode = platform::AnswerWithoutRunning(line)) {
        return *exitCode;
    }
    // The autosave, the settings and the lock live in the program folder, under names that one
    // whose name cannot be named could not give.
    if (const auto exitCode = platform::RefuseFolderThatCannotBeNamed(
            QStringLiteral("Pelmora"), QStringLiteral("ﾌﾟﾛｸﾞﾗﾑのﾌｫﾙﾀﾞ"), platform::ProgramFolder())) {
        return *exitCode;
    }
    // Qt is given the program's name only: it reads no option of its own from a portrait's name.
    int qtArgc = 1;
    const std::unique_ptr<QApplication> app =
        platform::OpenApplication(QStringLiteral("Pelmora"), qtArgc, argv);
    platform::KeepThreadsForTheRun();
    frame::PelmoraSession session;
    PelmoraWindows windows(session);
    session.SetHooks(windows, windows, windows);
    return frame::RunPelmora(*app, session, line);
}
