/*
 * Opens a document by name and picks its window from the ending: a portrait is read into the
 * session and shown in the composition window, anything else goes to a viewer loaded through the
 * dispatch hooks. File > Open only puts a dialog in front of the same route. An image that cannot
 * be loaded has its viewer unloaded again, while a portrait error is shown and the composition
 * window loads all the same.
 */
#include "frame/ui/OpenDocument.h"

#include "frame/document/FileDialogTypes.h"
#include "frame/ui/CompositionHooks.h"
#include "frame/ui/DispatchHooks.h"
#include "frame/ui/DocumentPicture.h"
#include "frame/ui/FileChoice.h"
#include "frame/ui/FileCommandMessages.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/picture/ImagingError.h"
#include "platform/system/MousePointer.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ImageControl.h"

namespace frame {

namespace {

constexpr int kPhotoCdResolution = 3;
constexpr int kMaxPaletteBits = 8;

void OpenPortrait(PelmoraSession& session, const QString& name) {
    MainForm* main = session.MainWindow();
    platform::ShowBusyCursor();
    WindowRegistry& registry = session.Registry;
    // The old composition window has to go before the new portrait is read into the session,
    // because its closing may still save the old one. If Unload returns false, nothing has been
    // read and the session keeps its portrait.
    if (QWidget* composition = registry.Find(kEditFormName); composition && !registry.Unload(composition)) {
        platform::ShowNormalCursor();
        return;
    }
    if (main) {
        main->SetStatusText(2, QStringLiteral("似顔絵を作成中です。"));
    }
    // The composition window takes its caption from the document name when it loads.
    const PortraitReadResult loaded = session.OpenPortrait(name);
    if (!loaded.error.isEmpty()) {
        ShowPortraitLoadError(main, loaded);
    }
    session.CompositionWindow().LoadEditForm();
    if (main) {
        main->EnableMDITimer();
    }
}

void OpenImage(PelmoraSession& session, const QString& name) {
    DispatchHooks& hooks = session.Dispatch();
    QWidget* viewer = hooks.LoadViewer();
    if (!viewer) {
        return;
    }
    // A true result means failure here, unlike Unload above.
    if (hooks.InitViewer(viewer, name, name, 0, false, kPhotoCdResolution)) {
        session.Registry.Unload(viewer); // the window has reported its failure
        return;
    }
    platform::ShowBusyCursor();
    viewer->show();
    const platform::ImagingError error = hooks.LoadViewerPicture(viewer, name);
    platform::ShowNormalCursor();
    if (error) {
        ShowImagingError(session.MainWindow(), error, kOpenErrorTitle);
        session.Registry.Unload(viewer);
        return;
    }
    platform::ImageControl* lead = LeadView(viewer);
    // A picture of 8 bits or fewer is repainted on every display, a 24-bit one only when
    // LowColorDisplay is set.
    if (lead && (lead->BitmapBits() <= kMaxPaletteBits || session.Documents().LowColorDisplay)) {
        lead->ForceRepaint();
    }
}

} // namespace

bool IsPortraitName(const QString& name) {
    return name.endsWith(QStringLiteral(".kzt"), Qt::CaseSensitive);
}

void OpenDocument(PelmoraSession& session) {
    const DialogTypes listed = OpenDialogTypes(session.FileTypes());
    platform::FileDialogRequest request;
    request.title = QStringLiteral("ﾌｧｲﾙの読込み");
    request.types = listed.types;
    const auto answer = ChooseFileToOpen(session.MainWindow(), request);
    if (answer) {
        OpenNamedDocument(session, answer->path);
    }
}

void OpenNamedDocument(PelmoraSession& session, const QString& name) {
    if (name.isEmpty()) {
        return;
    }
    if (IsPortraitName(name)) {
        OpenPortrait(session, name);
    } else {
        OpenImage(session, name);
    }
}

} // namespace frame
