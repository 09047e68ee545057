#pragma once

#include "frame/document/PortraitFile.h"
#include "platform/picture/ImagingError.h"

#include <QString>

class QWidget;

namespace frame {

// Titles of the boxes in which the open, save and conversion commands report failures.
inline const QString kOpenErrorTitle = QStringLiteral("ﾌｧｲﾙ読込み ｴﾗｰ");
inline const QString kSaveErrorTitle = QStringLiteral("ﾌｧｲﾙ保存 ｴﾗｰ");
inline const QString kConvertReadErrorTitle = QStringLiteral("ﾌｧｲﾙ読み込み ｴﾗｰ");
// Title of the Save dialog of Save As.
inline const QString kSaveDialogTitle = QStringLiteral("ﾌｧｲﾙの保存");

// An OK box with the text of an imaging error code.
void ShowImagingError(QWidget* parent, platform::ImagingError error, const QString& title);
// The failure of loading a portrait, titled as a read or, where the load had to write, a save error.
void ShowPortraitLoadError(QWidget* parent, const PortraitReadResult& loaded);
// A picture that could not be saved: the code's text, the file and, when known, why.
void ShowImagingSaveError(QWidget* parent, const platform::SaveOutcome& saved, const QString& path);
// An OK box with a text of its own.
void ShowFileError(QWidget* parent, const QString& text, const QString& title);

// Asks before a file that exists is replaced by one whose name the user did not type in
// full; true when the file does not exist or the user agreed.
bool ConfirmReplace(QWidget* parent, const QString& path, const QString& title);
// The question itself, for a caller that knows the file exists; true when the user agreed.
bool AskToReplace(QWidget* parent, const QString& path, const QString& title);

} // namespace frame
