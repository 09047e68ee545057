#pragma once

#include "platform/ui/DialogService.h"

class QColorDialog;

namespace platform {

// The real dialogs of the desktop.
class QtDialogService : public DialogService {
public:
    MsgAnswer Message(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons,
                      MsgIcon icon) override;
    std::optional<FileDialogAnswer> OpenFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<FileDialogAnswer> SaveFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QColor> ChooseColor(QWidget* parent, const ColorDialogRequest& request) override;
    bool PrinterSetup(QWidget* parent, QPrinter* printer) override;
    void ShowHelp(QWidget* parent, const QString& helpFile) override;
};

// Hides the custom colours of a colour dialog (their well, its label and the button that
// adds to them).
void HideCustomColours(QColorDialog& dialog);

} // namespace platform
