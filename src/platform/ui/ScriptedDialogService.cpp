/*
 * Answers dialog requests without opening a window. Each request is first appended to the record,
 * and those that need a reply then go to Next, which serves the queue strictly from the front.
 */
#include "platform/ui/ScriptedDialogService.h"

namespace platform {

namespace {
std::optional<FileDialogAnswer> AsFileAnswer(FileDialogAnswer answer) {
    if (answer.path.isEmpty()) {
        return std::nullopt;
    }
    return answer;
}
} // namespace

// An answer of another type stays at the front and holds back those behind it. With a file answer
// queued before a MsgAnswer, Message gets its fallback until OpenFile or SaveFile has taken the
// file answer.
template <typename T> T ScriptedDialogService::Next(T unscripted) {
    if (answers_.empty() || !std::holds_alternative<T>(answers_.front())) {
        return unscripted;
    }
    T answer = std::get<T>(std::move(answers_.front()));
    answers_.pop_front();
    return answer;
}

MsgAnswer ScriptedDialogService::Message(QWidget*, const QString& text, const QString& title,
                                         MsgButtons buttons, MsgIcon icon) {
    shown_.push_back({"message", text, MessageTitle(title), buttons, icon});
    // OkCancel and YesNoCancel both fall through to Cancel.
    const MsgAnswer cautious = buttons == MsgButtons::Ok      ? MsgAnswer::Ok
                               : buttons == MsgButtons::YesNo ? MsgAnswer::No
                                                              : MsgAnswer::Cancel;
    return Next<MsgAnswer>(cautious);
}

std::optional<FileDialogAnswer> ScriptedDialogService::OpenFile(QWidget*, const FileDialogRequest& request) {
    // The dialog's title is recorded in the text field and the title field stays empty; the
    // buttons and icon are only fillers.
    shown_.push_back({"open", request.title, {}, MsgButtons::Ok, MsgIcon::None});
    return AsFileAnswer(Next<FileDialogAnswer>({}));
}

std::optional<FileDialogAnswer> ScriptedDialogService::SaveFile(QWidget*, const FileDialogRequest& request) {
    shown_.push_back({"save", request.title, {}, MsgButtons::Ok, MsgIcon::None});
    return AsFileAnswer(Next<FileDialogAnswer>({}));
}

std::optional<QColor> ScriptedDialogService::ChooseColor(QWidget*, const ColorDialogRequest& request) {
    shown_.push_back({"color", request.title, {}, MsgButtons::Ok, MsgIcon::None, request.customColours});
    const QColor color = Next<QColor>(QColor());
    return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
}

bool ScriptedDialogService::PrinterSetup(QWidget*, QPrinter*) {
    shown_.push_back({"printer", {}, {}, MsgButtons::Ok, MsgIcon::None});
    // With nothing scripted, the setup counts as cancelled.
    return Next<bool>(false);
}

void ScriptedDialogService::ShowHelp(QWidget*, const QString& helpFile) {
    // Help has no result, so the queue is left untouched.
    shown_.push_back({"help", helpFile, {}, MsgButtons::Ok, MsgIcon::None});
}

} // namespace platform
