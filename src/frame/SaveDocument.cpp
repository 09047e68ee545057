#include "frame/SaveDocument.h"

#include "frame/BusyCursor.h"
#include "frame/DispatchHooks.h"
#include "frame/DocumentPicture.h"
#include "frame/FileCommandMessages.h"
#include "frame/FileDialogTypes.h"
#include "frame/FileIOState.h"
#include "frame/LoadedMainForm.h"
#include "frame/MainForm.h"
#include "frame/OpenDocument.h"
#include "frame/PortraitDocument.h"
#include "frame/PortraitSaving.h"
#include "frame/PublicMod.h"
#include "frame/WindowRegistry.h"
#include "platform/picture/ImageControl.h"
#include "platform/picture/ImageFile.h"
#include "platform/system/DialogService.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace frame {

namespace {

constexpr int kBestQuality = 2;
constexpr int kShownPage = 1; // an image window shows the first page of its file

// A file in a format we cannot write: the user is told and may save the picture elsewhere.
bool OfferSaveAs(const QString& fileName, QWidget* window) {
    const QString text = fileName + QStringLiteral("\r\nこの形式のﾌｧｲﾙには保存できません。\r\n") +
                         QStringLiteral("別の形式で保存しますか？");
    if (platform::Dialogs().Message(LoadedMainForm(), text, kSaveErrorTitle, platform::MsgButtons::YesNo,
                                    platform::MsgIcon::Exclamation) != platform::MsgAnswer::Yes) {
        return false;
    }
    PublicMod.Documents.ActiveChild = window;
    return SaveDocumentAs();
}

bool SaveImageFile(const QString& fileName, QWidget* window) {
    const platform::ImageControl* lead = LeadView(window);
    if (!lead) {
        return false;
    }
    // A file that no longer reads gives no format to keep: it is reported, not guessed at.
    platform::ImageFileInfo info;
    platform::ImagingError error = platform::GetFileInfo(fileName, kShownPage, info);
    if (!error && !platform::CanSaveFormat(info.InfoFormat)) {
        return OfferSaveAs(fileName, window);
    }
    if (!error) {
        error = platform::SaveBack(lead->Bitmap(), fileName, info.InfoFormat, info.InfoBits, kBestQuality,
                                   info.InfoPage);
    }
    if (error) {
        ShowImagingError(LoadedMainForm(), error, kSaveErrorTitle);
    }
    return !error;
}

// The portrait under the name chosen in Save As; the composition window takes the name.
bool SaveAsPortrait(const QString& path) {
    SharedState& shared = PublicMod;
    if (!SavePortraitReporting(shared.Portrait, path, LoadedMainForm())) {
        return false;
    }
    shared.Document.PortraitFileName = path;
    if (QWidget* composition = WindowRegistry::Instance().Find(kEditFormName)) {
        composition->setWindowTitle(path);
    }
    return true;
}

// Before the composition is written as an image: the portrait itself is kept (the autosave
// while untitled, the document when the user wants it), the text stamps go into the
// picture, and the composition window is marked to close without a question.
bool PrepareCompositionExport() {
    SharedState& shared = PublicMod;
    MainForm* main = LoadedMainForm();
    const QString name = shared.Document.PortraitFileName;
    if (name.isEmpty()) {
        if (!SavePortraitReporting(shared.Portrait, AutosavePath(shared.Document.AppPath), main)) {
            return false;
        }
    } else if (platform::Dialogs().Message(main, QStringLiteral("作成中のﾌｧｲﾙを上書き保存しますか？"),
                                           QStringLiteral("Pelmoraﾌｧｲﾙ保存"), platform::MsgButtons::YesNo,
                                           platform::MsgIcon::Question) == platform::MsgAnswer::Yes &&
               !SavePortraitReporting(shared.Portrait, name, main)) {
        return false;
    }
    if (const auto& burn = Dispatch().BurnStamps) {
        burn();
    }
    shared.Document.ExportReopen = 1;
    return true;
}

// The exported composition is closed and its image opened in its place.
void ReopenExport(const QString& path) {
    WindowRegistry& registry = WindowRegistry::Instance();
    if (QWidget* composition = registry.Find(kEditFormName)) {
        registry.Unload(composition);
    }
    OpenNamedDocument(path);
    PublicMod.Document.ExportReopen = 0;
}

bool SaveAsImage(QWidget* window, const QString& path) {
    const auto& runOptions = Dispatch().RunSaveOptions;
    const QPointer<platform::ImageControl> lead = LeadView(window);
    if (!runOptions || !lead) {
        return false;
    }
    FileIOState& io = FileIO();
    const SaveOptionsChoice choice = runOptions({io.SaveTypeIndex, io.SaveMultipage, lead});
    io.SaveTypeIndex = choice.saveIndex;
    io.SaveMultipage = choice.multipage;
    const bool composition = IsEditForm(window);
    if (!choice.go || !ConfirmSaveAsChosen(LoadedMainForm(), path, choice, kSaveDialogTitle) ||
        (composition && !PrepareCompositionExport())) {
        return false;
    }
    lead->hide();
    ShowBusyCursor();
    const auto error = SavePictureAsChosen(lead->Bitmap(), path, choice);
    ShowNormalCursor();
    if (error) {
        ShowImagingError(LoadedMainForm(), error, kSaveErrorTitle);
    }
    if (composition) {
        ReopenExport(path); // a failed save too: the window closes and reports what it finds
    } else {
        lead->show(); // an image window keeps its caption and its changes
    }
    return !error;
}

} // namespace

QString SaveAsPath(const QString& folder, const QString& title, const QString& pattern) {
    const qsizetype dot = title.indexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? title : title.left(dot);
    return QDir(folder).filePath(base + pattern.right(4));
}

bool SaveDocument(const QString& fileName, QWidget* window) {
    if (fileName.isEmpty()) {
        return SaveDocumentAs();
    }
    if (IsEditForm(window)) {
        return SavePortraitReporting(PublicMod.Portrait, fileName, LoadedMainForm());
    }
    return SaveImageFile(fileName, window);
}

bool SaveDocumentAs() {
    SharedState& shared = PublicMod;
    QWidget* window = shared.Documents.ActiveChild;
    if (!window) {
        return false;
    }
    const DialogTypes listed = SaveDialogTypes(shared.FileTypes, IsEditForm(window));
    platform::FileDialogRequest request;
    request.title = kSaveDialogTitle;
    request.types = listed.types;
    request.typeIndex = std::max<qsizetype>(0, listed.tableSlots.indexOf(kPortraitSaveSlot));
    // The question about an existing file comes once what will be done to it is known: a
    // picture may be added to a TIFF as a page rather than replace it.
    request.confirmOverwrite = false;
    MainForm* main = LoadedMainForm();
    const auto answer = platform::Dialogs().SaveFile(main, request);
    if (!answer) {
        return false;
    }
    const QFileInfo chosen(answer->path);
    const int slot = listed.tableSlots.value(answer->typeIndex, -1);
    if (chosen.fileName().isEmpty() || slot < 0) {
        return false;
    }
    FileIOState& io = FileIO();
    io.SaveTypeIndex = static_cast<int16_t>(slot);
    io.SavePath =
        SaveAsPath(chosen.absolutePath(), chosen.fileName(), shared.FileTypes.SaveFormatPatterns[slot]);
    const QString path = io.SavePath;
    if (IsPortraitName(path)) {
        return ConfirmReplace(main, path, kSaveDialogTitle) && SaveAsPortrait(path);
    }
    return SaveAsImage(window, path);
}

} // namespace frame
