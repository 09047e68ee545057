#pragma once

#include "platform/ui/DialogService.h"

#include <deque>
#include <variant>
#include <vector>

namespace platform {

// A dialog service for tests: answers come from a queue the test fills, and every request
// is recorded. A file answer with an empty path and an invalid colour stand for a cancelled
// dialog. An unscripted question gets the cautious answer (Cancel, No, or a cancelled
// dialog) so a forgotten answer can never overwrite a file.
class ScriptedDialogService : public DialogService {
public:
    struct Shown {
        QString kind; // "message", "open", "save", "color", "printer", "help"
        QString text; // message text, dialog title or help file
        QString title;
        MsgButtons buttons = MsgButtons::Ok;
        MsgIcon icon = MsgIcon::None;
        bool customColours = true; // a colour dialog's custom-colour part
    };
    using Answer = std::variant<MsgAnswer, FileDialogAnswer, QColor, bool>;

    void Queue(Answer answer) { answers_.push_back(std::move(answer)); }
    const std::vector<Shown>& shown() const { return shown_; }
    void ClearShown() { shown_.clear(); }
    size_t pendingAnswers() const { return answers_.size(); }

    MsgAnswer Message(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons,
                      MsgIcon icon) override;
    std::optional<FileDialogAnswer> OpenFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<FileDialogAnswer> SaveFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<QColor> ChooseColor(QWidget* parent, const ColorDialogRequest& request) override;
    bool PrinterSetup(QWidget* parent, QPrinter* printer) override;
    void ShowHelp(QWidget* parent, const QString& helpFile) override;

private:
    template <typename T> T Next(T unscripted);

    std::deque<Answer> answers_;
    std::vector<Shown> shown_;
};

} // namespace platform
