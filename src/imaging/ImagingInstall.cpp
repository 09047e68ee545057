/*
 * Fills the session's dispatch hooks with functions that create an image window, initialise it and
 * ask for save options, so that their callers handle the window as a plain QWidget. LoadViewer
 * goes first, as InitViewer works on the widget it returned.
 */
#include "imaging/ImagingInstall.h"

#include "frame/DispatchHooks.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/WindowRegistry.h"
#include "imaging/SaveOpts.h"
#include "imaging/Viewer.h"
#include "platform/picture/ImagingError.h"

namespace imaging {

void InstallImagingHooks(frame::PelmoraSession& session) {
    frame::DispatchHooks& hooks = session.Dispatch;
    hooks.LoadViewer = [&session]() -> QWidget* {
        // Looked up at each call, so the hooks can be installed before the main window exists.
        auto* main = session.MainWindow();
        if (!main) {
            return nullptr;
        }
        auto* viewer = new Viewer(session, main);
        viewer->Form_Load();
        return viewer;
    };
    hooks.InitViewer = [](QWidget* window, QString& title, const QString& file, int page, bool paintWhileLoad,
                          int pcdResolution) -> int16_t {
        auto* viewer = qobject_cast<Viewer*>(window);
        // A null pointer or a widget of another class fails the cast and yields the general
        // failure code.
        return viewer ? viewer->InitTheForm(title, file, page, paintWhileLoad, pcdResolution)
                      : static_cast<int16_t>(platform::kImagingFailure.code());
    };
    hooks.RunSaveOptions = [&session](const frame::SaveOptionsRequest& request) {
        return AskSaveOptions(session, request);
    };
}

} // namespace imaging
