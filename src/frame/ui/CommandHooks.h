#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class RecoveryCopies;
}

namespace frame {

// The windows and document commands that the main window's menus open but that live in
// libraries above this one. The program implements them and hands them to its session
// before the main window loads.
class CommandHooks {
public:
    virtual ~CommandHooks() = default;
    virtual void OpenDocument() = 0;                    // File > Open
    virtual void SaveDocumentAs() = 0;                  // File > Save As
    virtual bool SaveDocument(const QString& path) = 0; // the active window's document; true once saved
    virtual void ConvertFormat() = 0;                   // File > Format conversion
    virtual void ShowPrintWindow() = 0;                 // ImagePrt, modal; reads PrintSource
    virtual void ShowPrintLayoutEditor() = 0;           // PrintFormEdit, modal
    virtual void ShowUserImageDialog() = 0;             // Photo2, modal
    virtual void ShowFaceAdjustment() = 0;              // PartsPos
    virtual void ShowFigurePosition() = 0;              // Position
    virtual void ShowOptions() = 0;                     // OptionForm
    virtual void ShowPartsPalette() = 0;                // SelectForm, on the palette inputs
    virtual void ShowTextStamps() = 0;                  // Character
    // An end requested from outside: the portrait and the changed pictures are kept without a
    // question, in their own place where that needs none, else in `copies`. Returns the error
    // text of what could be kept nowhere.
    virtual QStringList KeepWorkAtEnd(platform::RecoveryCopies& copies) = 0;
};

} // namespace frame
