#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace imaging {

// Shows a parameter dialog modally and returns when it has hidden itself. Tests install a driver
// that works the dialog's controls in place of the user, so no test blocks on a modal window.
void ShowModal(QDialog& dialog);
using ModalDriver = std::function<void(QDialog&)>;
// Installs a driver (empty: back to real modal windows); returns the one it replaces.
ModalDriver SetModalDriver(ModalDriver driver);

// Places a window in the middle of the screen.
void CenterOnScreen(QWidget& window);

// The window style every parameter dialog shares: fixed size in twips, a dialog frame without
// minimise or maximise box, no task-bar entry (a dialog with its owner as parent), and the
// dialogs' design font.
void SetDialogFrame(QDialog& dialog, int widthTwips, int heightTwips);

// Places an option's button at a place given in twips, but wide enough for its whole caption in the
// font in use (the design's widths assume a narrower font).
void PlaceOptionTwips(QWidget& button, int left, int top, int width, int height);
// Widens a frame, where needed, to hold its controls inside its line.
void WidenToHoldControls(QWidget& frame);

// Light grey background of the dialogs that ask for numbers (&HC0C0C0), with captions of
// disabled controls in a darker grey, so they stay readable on it.
void SetGreyBackground(QWidget& window);

} // namespace imaging
