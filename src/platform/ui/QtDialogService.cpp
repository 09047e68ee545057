/*
 * Runs the desktop's message, file, colour and printer dialogs through Qt and turns their results
 * into the types of DialogService. These dialogs live on the stack and block in exec() until the
 * user answers; a cancelled one comes back as an empty optional, false or MsgAnswer::Cancel.
 * Opening and saving share one routine and differ only in its mode. The help window is the
 * exception: it is made on the heap, returns to the caller at once and deletes itself when closed.
 */
#include "platform/ui/QtDialogService.h"

#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/FileDialogLook.h"
#include "platform/ui/TitleRoom.h"

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

namespace platform {

namespace {

// Qt reads the pattern from the parentheses: name "BMP" and pattern "*.bmp" give "BMP (*.bmp)".
// RunFileDialog later looks up the same text to find the chosen type's index.
QString FilterText(const FileType& type) {
    return type.name + " (" + type.pattern + ")";
}

std::optional<FileDialogAnswer> RunFileDialog(QWidget* parent, const FileDialogRequest& request,
                                              QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, request.title, request.folder);
    dialog.setAcceptMode(mode);
    // ExistingFile refuses a name that is not on disk; saving needs AnyFile so that a new name can
    // be typed.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    FitFileDialog(dialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    QStringList filters;
    for (const FileType& type : request.types) {
        filters << FilterText(type);
    }
    dialog.setNameFilters(filters);
    // An index outside the list, such as -1, or 3 with three types, leaves the dialog on its own
    // initial filter.
    if (request.typeIndex >= 0 && request.typeIndex < filters.size()) {
        dialog.selectNameFilter(filters[request.typeIndex]);
    }
    if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // indexOf gives -1 when the filter is not in the list, as when the request has no types; the
    // answer then carries index 0. Of two types with identical text, the first is reported.
    return FileDialogAnswer{
        dialog.selectedFiles().first(),
        static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
}

// A yes/no question has no way to cancel it: Escape and a close request would otherwise answer
// "いいえ", which for "保存しますか？" throws the work away. They do nothing, and the question waits
// for one of its two buttons; its title bar offers no close box.
class OnlyButtonsAnswer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Both steps are needed: returning true keeps the event from the box, and ignore() tells
        // Qt the close was refused. A close event starts out accepted, so without ignore() the box
        // would still be hidden.
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            // Only Escape is swallowed; other keys go on to the box, so the buttons still work
            // from the keyboard.
            return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        }
        return false;
    }
};

} // namespace

MsgAnswer QtDialogService::Message(QWidget* parent, const QString& text, const QString& title,
                                   MsgButtons buttons, MsgIcon icon) {
    QMessageBox box(parent);
    box.setWindowTitle(MessageTitle(title));
    box.setText(text);
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Installing a filter does not pass ownership, so the box is made its parent and destroys
        // it.
        box.installEventFilter(new OnlyButtonsAnswer(&box));
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    KeepDialogFrame(box, buttons == MsgButtons::YesNo ? CloseBox::Hidden : CloseBox::Shown);
    // Measures the window title, so the title must be set by now. One 200 pixels wide in bold asks
    // for 200 + 110 = 310.
    MakeRoomForTitle(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    // Ok arrives here, as does any result that is none of the buttons above. For a yes/no question
    // such a result counts as No, so it is never taken for consent.
    default:
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
}

std::optional<FileDialogAnswer> QtDialogService::OpenFile(QWidget* parent, const FileDialogRequest& request) {
    return RunFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<FileDialogAnswer> QtDialogService::SaveFile(QWidget* parent, const FileDialogRequest& request) {
    return RunFileDialog(parent, request, QFileDialog::AcceptSave);
}

void HideCustomColours(QColorDialog& dialog) {
    // Qt names these controls by their (translated) texts only.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        // The comparison uses the dialog's own translation, ampersand included, so it follows the
        // language in use. The colour well has no text to search for and is reached as the label's
        // buddy.
        if (label->text() == QColorDialog::tr("&Custom colors")) {
            label->hide();
            if (label->buddy()) {
                label->buddy()->hide();
            }
        }
    }
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == QColorDialog::tr("&Add to Custom Colors")) {
            button->hide();
        }
    }
}

std::optional<QColor> QtDialogService::ChooseColor(QWidget* parent, const ColorDialogRequest& request) {
    QColorDialog dialog(request.initial, parent);
    // Comes before HideCustomColours, which searches Qt child widgets that a native dialog does
    // not have.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(request.title);
    KeepDialogFrame(dialog, CloseBox::Shown);
    if (!request.customColours) {
        HideCustomColours(dialog);
    }
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid()) {
        return std::nullopt;
    }
    return dialog.selectedColor();
}

bool QtDialogService::PrinterSetup(QWidget* parent, QPrinter* printer) {
    // The dialog works on the caller's printer and does not own it.
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogService::ShowHelp(QWidget* parent, const QString& helpFile) {
    if (!QFile::exists(helpFile)) {
        return;
    }
    auto* viewer = new QTextBrowser(parent);
    // Without this flag a browser with a parent would be drawn inside that parent instead of in
    // its own window. The parent still owns it and destroys it if it goes first.
    viewer->setWindowFlag(Qt::Window);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle(MessageTitle(QString()) + QStringLiteral(" ヘルプ"));
    viewer->setSource(QUrl::fromLocalFile(helpFile), QTextDocument::HtmlResource);
    viewer->resize(640, 520);
    viewer->show();
}

} // namespace platform
