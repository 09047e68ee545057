/*
 * Converts the active window's file to another format: the window title serves as the source path,
 * the save-options answer gives the format, and the target name is derived from both. The user
 * confirms the target before anything is read, and the picture then goes from disk to the new file
 * without touching the window.
 */
#include "frame/ui/FormatConversion.h"

#include "frame/state/FileIOState.h"
#include "frame/ui/DispatchHooks.h"
#include "frame/ui/FileCommandMessages.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PictureWriting.h"
#include "platform/picture/ImageFile.h"
#include "platform/system/MousePointer.h"

namespace frame {

namespace {

struct FormatExtensionRow {
    int code;
    const char* extension;
};

// Several codes may share an extension, but each code occurs once, so the order of the rows does
// not matter.
const FormatExtensionRow kFormatExtensions[] = {
    {1, ".pcx"},  {2, ".gif"},  {3, ".tif"},  {25, ".tif"}, {4, ".tga"},  {5, ".cmp"},  {20, ".cmp"},
    {30, ".cmp"}, {6, ".bmp"},  {14, ".bmp"}, {74, ".bmp"}, {10, ".jpg"}, {11, ".jpg"}, {21, ".jpg"},
    {22, ".jpg"}, {23, ".jpg"}, {24, ".jpg"}, {15, ".wmf"}, {16, ".eps"}, {63, ".eps"}, {50, ".cal"},
    {51, ".mac"}, {52, ".img"}, {53, ".msp"}, {54, ".wpg"}, {55, ".ras"}, {56, ".pct"}, {57, ".pcd"},
    {66, ".fax"}, {67, ".fax"}, {68, ".fax"}, {69, ".fxs"}, {70, ".fxs"}, {71, ".ica"}, {72, ".ica"},
    {73, ".ica"}, {75, ".png"}, {76, ".psd"},
};

constexpr qsizetype kExtensionLength = 3;

} // namespace

QString FormatExtension(int formatCode) {
    for (const FormatExtensionRow& row : kFormatExtensions) {
        if (row.code == formatCode) {
            return QString::fromLatin1(row.extension);
        }
    }
    return {};
}

QString MakeSaveFileName(const QString& fileName, int formatCode) {
    // The first dot decides: "face.bmp" with code 75 has its dot at 4 = 8 - 1 - 3 and becomes
    // "face.png", while "a.b.bmp" has it at 1, not 3, and becomes "a.b.bmp.png".
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    const bool extension = dot >= 0 && dot == fileName.size() - 1 - kExtensionLength;
    return (extension ? fileName.left(dot) : fileName) + FormatExtension(formatCode);
}

void ConvertFormat(PelmoraSession& session) {
    const QWidget* window = session.ActiveDocumentWindow();
    const QString source = window ? window->windowTitle() : QString();
    if (source.isEmpty()) {
        return;
    }
    const SaveOptionsAnswer answer =
        session.Dispatch().RunSaveOptions({kChooseSaveFormat, session.FileIO().ConvertMultipage, nullptr});
    // Stored before the choice is tested, so the multipage setting is kept even when no format was
    // chosen.
    session.SetConvertMultipage(answer.multipage);
    if (!answer.choice) {
        return;
    }
    const SaveOptionsChoice& choice = *answer.choice;
    const QString target = MakeSaveFileName(source, choice.format);
    MainForm* main = session.MainWindow();
    if (!ConfirmSaveAsChosen(main, target, choice, QStringLiteral("ﾌｫｰﾏｯﾄ変換"))) {
        return;
    }
    platform::ShowBusyCursor();
    platform::Picture picture;
    const platform::ImagingError readError = platform::Load(source, 0, 1, -1, picture);
    QString reason;
    // A failed read skips the write and leaves this code at OK, so only the read error is
    // reported.
    const platform::ImagingError writeError =
        readError ? platform::kImagingOk : WritePictureAsChosen(session, picture, target, choice, &reason);
    // The normal cursor returns before an error box can open.
    platform::ShowNormalCursor();
    if (readError) {
        ShowImagingError(main, readError, kConvertReadErrorTitle);
    } else if (writeError) {
        ShowImagingSaveError(main, writeError, target, reason);
    }
}

} // namespace frame
