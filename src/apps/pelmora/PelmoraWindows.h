#pragma once

#include "frame/ui/CommandHooks.h"
#include "frame/ui/CompositionHooks.h"
#include "frame/ui/DispatchHooks.h"

namespace frame {
class PelmoraSession;
}

// The windows of the libraries above frame, as the main window and the document commands
// reach them: the composition window, the image windows, the tool windows, the dialogs.
// main makes one and hands it to the session before the main window loads.
class PelmoraWindows final : public frame::CommandHooks,
                             public frame::CompositionHooks,
                             public frame::DispatchHooks {
public:
    explicit PelmoraWindows(frame::PelmoraSession& session) : session_(session) {}

    void OpenDocument() override;
    void SaveDocumentAs() override;
    bool SaveDocument(const QString& path) override;
    void ConvertFormat() override;
    void ShowPrintWindow() override;
    void ShowPrintLayoutEditor() override;
    void ShowUserImageDialog() override;
    void ShowFaceAdjustment() override;
    void ShowFigurePosition() override;
    void ShowOptions() override;
    void ShowPartsPalette() override;
    void ShowTextStamps() override;
    QStringList KeepWorkAtEnd(platform::RecoveryCopies& copies) override;

    void LoadEditForm() override;
    void ShowEditForm() override;

    QWidget* LoadViewer() override;
    platform::ImagingError InitViewer(QWidget* viewer, const QString& title, const QString& file, int page,
                                      bool paintWhileLoad, int pcdResolution) override;
    platform::ImagingError LoadViewerPicture(QWidget* viewer, const QString& file) override;
    frame::SaveOptionsAnswer RunSaveOptions(const frame::SaveOptionsRequest& request) override;
    void BurnStamps() override;

private:
    frame::PelmoraSession& session_;
};
