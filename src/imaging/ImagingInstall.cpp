#include "imaging/ImagingInstall.h"

#include "frame/DispatchHooks.h"
#include "frame/MainForm.h"
#include "frame/WindowRegistry.h"
#include "imaging/SaveOpts.h"
#include "imaging/Viewer.h"
#include "platform/picture/ImagingError.h"

namespace imaging {

void InstallImagingHooks() {
    frame::DispatchHooks& hooks = frame::Dispatch();
    hooks.LoadViewer = []() -> QWidget* {
        auto* main = qobject_cast<frame::MainForm*>(
            frame::WindowRegistry::Instance().Find(QStringLiteral("MainForm")));
        if (!main) {
            return nullptr;
        }
        auto* viewer = new Viewer(main);
        viewer->Form_Load();
        return viewer;
    };
    hooks.InitViewer = [](QWidget* window, QString& title, const QString& file, int page, bool paintWhileLoad,
                          int pcdResolution) -> int16_t {
        auto* viewer = qobject_cast<Viewer*>(window);
        return viewer ? viewer->InitTheForm(title, file, page, paintWhileLoad, pcdResolution)
                      : static_cast<int16_t>(platform::kImagingFailure.code());
    };
    hooks.RunSaveOptions = AskSaveOptions;
}

} // namespace imaging
