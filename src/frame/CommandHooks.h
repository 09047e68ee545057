#pragma once

#include <QString>
#include <functional>

namespace frame {

// The windows and document commands that the main window's menus open but that live in
// libraries above this one. The program installs every one in its session before the main
// window loads, and refuses to start with one missing; tests set only those they use.
struct CommandHooks {
    std::function<void()> OpenDocument;                    // File > Open
    std::function<void()> SaveDocumentAs;                  // File > Save As
    std::function<bool(const QString& path)> SaveDocument; // an image window's own file; true once saved
    std::function<void()> ConvertFormat;                   // File > Format conversion
    std::function<void()> ShowPrintWindow;                 // ImagePrt, modal; reads PrintSource
    std::function<void()> ShowPrintLayoutEditor;           // PrintFormEdit, modal
    std::function<void()> ShowUserImageDialog;             // Photo2, modal
    std::function<void()> ShowFaceAdjustment;              // PartsPos
    std::function<void()> ShowFigurePosition;              // Position
    std::function<void()> ShowOptions;                     // OptionForm
    std::function<void()> ShowPartsPalette;                // SelectForm, on the palette inputs
    std::function<void()> ShowTextStamps;                  // Character
};

} // namespace frame
