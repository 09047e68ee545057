#pragma once

#include <QString>
#include <functional>

namespace frame {

// The windows and document commands that the main window's menus open but that live in
// libraries above this one (or are still to come). The program installs them in its session at start; an
// unset hook leaves its menu item without effect.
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
