#include "imaging/CommandFrame.h"

#include "frame/DecodeError.h"
#include "frame/MainForm.h"
#include "frame/PelmoraSession.h"
#include "imaging/Viewer.h"
#include "platform/picture/ImageControl.h"
#include "platform/system/DialogService.h"

#include <QAction>

namespace imaging {

Viewer* BeginImageCommand(const frame::SharedState& shared) {
    Viewer* viewer = ActiveViewer(shared);
    if (viewer) {
        Viewer::PicSave(shared);
    }
    return viewer;
}

void RunOnPicture(Viewer& viewer, const PictureOp& op) {
    const int error = viewer.Lead_view->Modify(op);
    if (error != 0) {
        platform::Dialogs().Message(viewer.Main(), frame::ImagingErrorMessage(static_cast<int16_t>(error)),
                                    QString(), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
    }
}

void FinishImageCommand(Viewer& viewer) {
    viewer.Lead_view->ForceRepaint();
    SetImageUndoEnabled(viewer, true);
}

void SetImageUndoEnabled(Viewer& viewer, bool enabled) {
    if (QAction* item = viewer.Main()->MenuItem(QStringLiteral("menuEUndo2"))) {
        item->setEnabled(enabled);
    }
}

void ConnectItem(frame::MainForm& main, const char* item,
                 const std::function<void(const frame::SharedState&)>& command) {
    if (QAction* action = main.MenuItem(QString::fromLatin1(item))) {
        const frame::SharedState& shared = main.Session();
        QObject::connect(action, &QAction::triggered, &main, [command, &shared] { command(shared); });
    }
}

} // namespace imaging
