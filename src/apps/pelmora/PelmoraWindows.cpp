/*
 * Carries window and document requests to the functions and forms of the frame, compose, palette,
 * printing and imaging layers, so that a caller needs none of their form types. Most calls just
 * hand on the shared session_. The composition window is looked up in the session's registry each
 * time, while a viewer travels back to the caller as a plain QWidget pointer that later calls take
 * and cast back. Loading comes before showing or filling a window, and nothing is loaded without a
 * main window.
 */
#include "PelmoraWindows.h"

#include "compose/PortraitAtEnd.h"
#include "compose/ui/EditForm.h"
#include "compose/ui/TextStampCommands.h"
#include "compose/ui/ToolWindowCommands.h"
#include "frame/ui/FormatConversion.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/OpenDocument.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/SaveDocument.h"
#include "frame/ui/WindowRegistry.h"
#include "imaging/ui/PicturesAtEnd.h"
#include "imaging/ui/SaveOpts.h"
#include "imaging/ui/Viewer.h"
#include "palette/ui/OpenPartsPalette.h"
#include "palette/ui/Photo2.h"
#include "platform/picture/ImagingError.h"
#include "printing/ui/PrintCommands.h"

void PelmoraWindows::OpenDocument() {
    frame::OpenDocument(session_);
}

void PelmoraWindows::SaveDocumentAs() {
    frame::SaveDocumentAs(session_);
}

bool PelmoraWindows::SaveDocument(const QString& path) {
    return frame::SaveDocument(session_, path, session_.ActiveDocumentWindow());
}

void PelmoraWindows::ConvertFormat() {
    frame::ConvertFormat(session_);
}

void PelmoraWindows::ShowPrintWindow() {
    printing::ShowPrintWindow(session_);
}

void PelmoraWindows::ShowPrintLayoutEditor() {
    printing::ShowPrintLayoutEditor(session_);
}

void PelmoraWindows::ShowUserImageDialog() {
    palette::ShowUserImageDialog(session_);
}

void PelmoraWindows::ShowFaceAdjustment() {
    compose::ShowFaceAdjustment(session_);
}

void PelmoraWindows::ShowFigurePosition() {
    compose::ShowFigurePosition(session_);
}

void PelmoraWindows::ShowOptions() {
    compose::ShowOptions(session_);
}

void PelmoraWindows::ShowPartsPalette() {
    palette::ShowPartsPalette(session_);
}

void PelmoraWindows::ShowTextStamps() {
    compose::ShowTextStamps(session_);
}

QStringList PelmoraWindows::KeepWorkAtEnd(platform::RecoveryCopies& copies) {
    // Errors are gathered rather than returned at once, so a portrait that could not be kept does
    // not stop the pictures from being kept.
    QStringList errors;
    // A closed composition window has saved its portrait already, or was told not to.
    if (session_.Documents().EditFormLoaded) {
        const platform::FileResult kept = compose::KeepPortraitAtEnd(session_, copies);
        if (!kept.ok()) {
            errors << kept.error;
        }
    }
    // The portrait's error, if there is one, stands ahead of those for the pictures.
    return errors + imaging::KeepPicturesAtEnd(session_, copies);
}

// Loads the composition window under the main window unless it is loaded.
void PelmoraWindows::LoadEditForm() {
    frame::MainForm* main = session_.MainWindow();
    if (main && !compose::LoadedEditForm(session_.Registry)) {
        (new compose::EditForm(session_, main))->Form_Load();
    }
}

void PelmoraWindows::ShowEditForm() {
    // Does nothing until LoadEditForm has loaded the window; showing never creates it.
    if (compose::EditForm* form = compose::LoadedEditForm(session_.Registry)) {
        // Showing comes first because Qt's activateWindow has no effect on a hidden window.
        form->show();
        form->raise();
        form->activateWindow();
        form->Form_Activate();
    }
}

// Unlike LoadEditForm, each call makes another viewer. The result is null without a main window.
QWidget* PelmoraWindows::LoadViewer() {
    frame::MainForm* main = session_.MainWindow();
    if (!main) {
        return nullptr;
    }
    auto* viewer = new imaging::Viewer(session_, main);
    viewer->Form_Load();
    return viewer;
}

platform::ImagingError PelmoraWindows::InitViewer(QWidget* window, const QString& title, const QString& file,
                                                  int page, bool paintWhileLoad, int pcdResolution) {
    // qobject_cast gives null both for a null pointer and for a widget of another class, so a null
    // from LoadViewer can be passed straight in and comes out as kImagingFailure.
    auto* viewer = qobject_cast<imaging::Viewer*>(window);
    return viewer ? viewer->InitTheForm(title, file, page, paintWhileLoad, pcdResolution)
                  : platform::kImagingFailure;
}

platform::ImagingError PelmoraWindows::LoadViewerPicture(QWidget* window, const QString& file) {
    auto* viewer = qobject_cast<imaging::Viewer*>(window);
    return viewer ? viewer->LoadPicture(file) : platform::kImagingFailure;
}

frame::SaveOptionsAnswer PelmoraWindows::RunSaveOptions(const frame::SaveOptionsRequest& request) {
    return imaging::AskSaveOptions(session_, request);
}

// An exported composition carries its stamps in the picture itself.
void PelmoraWindows::BurnStamps() {
    compose::BurnStampsIntoCanvas(session_);
}
