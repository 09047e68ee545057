/*
 * Runs the program from the splash to the end of the event loop. Fonts, translations and the
 * dialog service are set up first, then the process identity is announced and the splash is loaded
 * with a callback that builds and shows the main window. The locals are shared with the callbacks
 * by reference, which works because exec runs inside this function and they live until it returns.
 */
#include "frame/ui/StartUp.h"

#include "frame/document/FileMessages.h"
#include "frame/ui/FileCommandMessages.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/ToolbarIcons.h"
#include "frame/ui/WorkAtEnd.h"
#include "frame/ui/frmSplash.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/PathNames.h"
#include "platform/system/ProcessIdentity.h"
#include "platform/system/ProgramVersion.h"
#include "platform/system/QtTranslations.h"
#include "platform/system/TerminationRequests.h"
#include "platform/ui/CloseOnRequest.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/QtDialogService.h"

#include <QPointer>
#include <QScreen>

namespace frame {

int RunPelmora(QApplication& app, PelmoraSession& session, const platform::CommandLine& line) {
    QApplication::setApplicationVersion(platform::ProgramVersion());
    platform::InstallJapaneseFonts();
    platform::InstallQtTranslations();
    platform::SetDialogService(std::make_unique<platform::QtDialogService>());

    // The identity is taken before anything shows, so Kumivar sees Pelmora for the whole run.
    const QString appPath = QApplication::applicationDirPath();
    platform::ProcessIdentity identity(QStringLiteral("Pelmora"), appPath);
    identity.Announce();

    // Null until the splash callback has made the window, and null again once closing has deleted
    // it, so the termination handler below never holds a dangling pointer.
    QPointer<MainForm> mainForm;
    ToolbarIcons icons;
    auto* splash = new frmSplash(appPath, [&] {
        // The icons are moved into the window, so this callback is good for one run only and
        // Prepare must have done its work by then.
        mainForm = new MainForm(session, std::move(icons));
        mainForm->setAttribute(Qt::WA_DeleteOnClose);
        // With mainForm as the receiver, Qt drops the connection when the window is destroyed.
        QObject::connect(&identity, &platform::ProcessIdentity::raiseRequested, mainForm,
                         &MainForm::RestoreAndRaise);
        if (!line.unnameable.isEmpty()) {
            ShowFileError(mainForm, CannotReadText(line.unnameable, platform::CannotBeNamedReason()),
                          kOpenErrorTitle);
        }
        mainForm->Form_Load(appPath, line.names);
        // The screen's work area first, so the window is full size even where no window
        // manager carries out the maximise request.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            mainForm->setGeometry(screen->availableGeometry());
        }
        mainForm->showMaximized();
        ShowRecoveryNotice(mainForm, PelmoraRecoveryRoot());
    });
    splash->WhileShown([&icons] { icons.Prepare(); });
    // A false result ends the run with exit code 0 before the event loop starts; the splash was
    // never shown, so it is deleted here.
    if (!splash->Form_Load(identity)) {
        delete splash;
        return 0;
    }
    platform::RemoveLeftoverTemporaries(appPath); // of a save that was killed on an earlier run
    splash->show();
    splash->activateWindow();
    splash->setFocus();
    // Kept as a named local so that it lives until exec returns; a temporary would be gone before
    // the loop began.
    const platform::TerminationRequests requests([&session] { EndOnSignal(session); },
                                                 [&mainForm] { return platform::CloseOnRequest(mainForm); });
    return app.exec();
}

} // namespace frame
