#include "frame/ui/SaveDocument.h"

#include "frame/document/FileDialogTypes.h"
#include "frame/document/PortraitDocument.h"
#include "frame/state/FileIOState.h"
#include "frame/ui/DispatchHooks.h"
#include "frame/ui/DocumentPicture.h"
#include "frame/ui/FileChoice.h"
#include "frame/ui/FileCommandMessages.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/OpenDocument.h"
#include "frame/ui/PictureWriting.h"
#include "frame/ui/PortraitSaving.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/picture/ImageFile.h"
#include "platform/system/MousePointer.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ImageControl.h"

#include <QFileInfo>
#include <QPointer>

namespace frame {

namespace {

constexpr int kBestQuality = 2;
constexpr int kShownPage = 1; // an image window shows the first page of its file

// A file in a format we cannot write: the user is told and may save the picture elsewhere.
bool OfferSaveAs(PelmoraSession& session, const QString& fileName, QWidget* window) {
    const QString text = fileName + QStringLiteral("\r\nこの形式のﾌｧｲﾙには保存できません。\r\n") +
                         QStringLiteral("別の形式で保存しますか？");
    if (platform::Dialogs().Message(session.MainWindow(), text, kSaveErrorTitle, platform::MsgButtons::YesNo,
                                    platform::MsgIcon::Exclamation) != platform::MsgAnswer::Yes) {
        return false;
    }
    session.SetActiveDocumentWindow(window);
    return SaveDocumentAs(session);
}

bool SaveImageFile(PelmoraSession& session, const QString& fileName, QWidget* window) {
    const platform::ImageControl* lead = LeadView(window);
    if (!lead) {
        return false;
    }
    // A file that no longer reads gives no format to keep: it is reported, not guessed at.
    platform::ImageFileInfo info;
    const platform::ImagingError readError = platform::GetFileInfo(fileName, kShownPage, info);
    if (!readError && !platform::CanSaveFormat(info.InfoFormat)) {
        return OfferSaveAs(session, fileName, window);
    }
    const platform::SaveOutcome saved = readError
                                            ? platform::SaveOutcome(readError)
                                            : platform::SaveBack(lead->Bitmap(), fileName, info.InfoFormat,
                                                                 info.InfoBits, kBestQuality, info.InfoPage);
    if (!saved.ok()) {
        ShowImagingSaveError(session.MainWindow(), saved, fileName);
    } else {
        emit session.pictureWritten(fileName, lead->Bitmap());
    }
    return saved.ok();
}

// The portrait under the name chosen in Save As, which the composition window follows.
bool SaveAsPortrait(PelmoraSession& session, const QString& path) {
    if (!SavePortraitReporting(session, path, session.MainWindow())) {
        return false;
    }
    session.SetPortraitFileName(path);
    return true;
}

// Before the composition is written as an image: the portrait itself is kept (the autosave
// while untitled, the document when the user wants it), the text stamps go into the
// picture, and the composition window is marked to close without a question.
bool PrepareCompositionExport(PelmoraSession& session) {
    MainForm* main = session.MainWindow();
    const QString name = session.Document().PortraitFileName;
    if (name.isEmpty()) {
        if (!SavePortraitReporting(session, AutosavePath(session.Document().AppPath), main)) {
            return false;
        }
    } else if (platform::Dialogs().Message(main, QStringLiteral("作成中のﾌｧｲﾙを上書き保存しますか？"),
                                           QStringLiteral("Pelmoraﾌｧｲﾙ保存"), platform::MsgButtons::YesNo,
                                           platform::MsgIcon::Question) == platform::MsgAnswer::Yes &&
               !SavePortraitReporting(session, name, main)) {
        return false;
    }
    session.Dispatch().BurnStamps();
    session.SetExportReopen(1);
    return true;
}

// The exported composition is closed and its image opened in its place.
void ReopenExport(PelmoraSession& session, const QString& path) {
    WindowRegistry& registry = session.Registry;
    if (QWidget* composition = registry.Find(kEditFormName)) {
        registry.Unload(composition);
    }
    OpenNamedDocument(session, path);
    session.SetExportReopen(0);
}

bool SaveAsImage(PelmoraSession& session, QWidget* window, const QString& path) {
    const QPointer<platform::ImageControl> lead = LeadView(window);
    if (!lead) {
        return false;
    }
    const FileIOState& io = session.FileIO();
    const SaveOptionsAnswer answer =
        session.Dispatch().RunSaveOptions({io.SaveTypeIndex, io.SaveMultipage, lead});
    session.SetSaveOptions(answer.saveIndex, answer.multipage);
    const bool composition = IsEditForm(window);
    if (!answer.choice ||
        !ConfirmSaveAsChosen(session.MainWindow(), path, *answer.choice, kSaveDialogTitle) ||
        (composition && !PrepareCompositionExport(session))) {
        return false;
    }
    const SaveOptionsChoice& choice = *answer.choice;
    lead->hide();
    platform::ShowBusyCursor();
    const platform::SaveOutcome saved = WritePictureAsChosen(session, lead->Bitmap(), path, choice);
    platform::ShowNormalCursor();
    if (!saved.ok()) {
        ShowImagingSaveError(session.MainWindow(), saved, path);
    }
    if (composition) {
        ReopenExport(session, path); // a failed save too: the window closes and reports what it finds
    } else {
        lead->show(); // an image window keeps its caption and its changes
    }
    return saved.ok();
}

} // namespace

bool SaveDocument(PelmoraSession& session, const QString& fileName, QWidget* window) {
    if (fileName.isEmpty()) {
        return SaveDocumentAs(session);
    }
    if (IsEditForm(window)) {
        return SavePortraitReporting(session, fileName, session.MainWindow());
    }
    return SaveImageFile(session, fileName, window);
}

bool SaveDocumentAs(PelmoraSession& session) {
    QWidget* window = session.ActiveDocumentWindow();
    if (!window) {
        return false;
    }
    const DialogTypes listed = SaveDialogTypes(session.FileTypes(), IsEditForm(window));
    platform::FileDialogRequest request;
    request.title = kSaveDialogTitle;
    request.types = listed.types;
    request.typeIndex = std::max<qsizetype>(0, listed.tableSlots.indexOf(kPortraitSaveSlot));
    // The question about an existing file comes once what will be done to it is known: a
    // picture may be added to a TIFF as a page rather than replace it.
    request.confirmOverwrite = false;
    MainForm* main = session.MainWindow();
    const auto answer = ChooseFileToSave(main, request);
    if (!answer) {
        return false;
    }
    const QFileInfo chosen(answer->path);
    const int slot = listed.tableSlots.value(answer->typeIndex, -1);
    if (chosen.fileName().isEmpty() || slot < 0) {
        return false;
    }
    const QString path =
        SaveAsPath(chosen.absolutePath(), chosen.fileName(), session.FileTypes().SaveFormatPatterns[slot]);
    session.SetSaveAsTarget(static_cast<int16_t>(slot), path);
    if (IsPortraitName(path)) {
        return ConfirmReplace(main, path, kSaveDialogTitle) && SaveAsPortrait(session, path);
    }
    return SaveAsImage(session, window, path);
}

} // namespace frame
