#include "frame/ui/PelmoraSession.h"

#include "frame/ui/MainForm.h"

#include <QPrinter>

namespace frame {

PelmoraSession::PelmoraSession(QObject* parent) : SessionModel(parent) {}

PelmoraSession::~PelmoraSession() = default;

MainForm* PelmoraSession::MainWindow() const {
    return qobject_cast<MainForm*>(mainWindow_.data());
}

void PelmoraSession::SetMainWindow(MainForm* window) {
    mainWindow_ = window;
}

QStringList PelmoraSession::MissingHooks() const {
    QStringList missing;
    const auto check = [&missing](const auto& hook, const char* name) {
        if (!hook) {
            missing << QString::fromLatin1(name);
        }
    };
    check(Commands.OpenDocument, "OpenDocument");
    check(Commands.SaveDocumentAs, "SaveDocumentAs");
    check(Commands.SaveDocument, "SaveDocument");
    check(Commands.ConvertFormat, "ConvertFormat");
    check(Commands.ShowPrintWindow, "ShowPrintWindow");
    check(Commands.ShowPrintLayoutEditor, "ShowPrintLayoutEditor");
    check(Commands.ShowUserImageDialog, "ShowUserImageDialog");
    check(Commands.ShowFaceAdjustment, "ShowFaceAdjustment");
    check(Commands.ShowFigurePosition, "ShowFigurePosition");
    check(Commands.ShowOptions, "ShowOptions");
    check(Commands.ShowPartsPalette, "ShowPartsPalette");
    check(Commands.ShowTextStamps, "ShowTextStamps");
    check(Composition.LoadEditForm, "LoadEditForm");
    check(Composition.LoadPartImages, "LoadPartImages");
    check(Composition.ShowEditForm, "ShowEditForm");
    check(Composition.DrawPortrait, "DrawPortrait");
    check(Composition.PlaceEditWindow, "PlaceEditWindow");
    check(Composition.Loaded, "Loaded");
    check(Dispatch.LoadViewer, "LoadViewer");
    check(Dispatch.InitViewer, "InitViewer");
    check(Dispatch.RunSaveOptions, "RunSaveOptions");
    check(Dispatch.BurnStamps, "BurnStamps");
    return missing;
}

QPrinter& PelmoraSession::Printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>();
    }
    return *printer_;
}

} // namespace frame
