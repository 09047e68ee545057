/*
 * Builds a preview window of fixed size in code and fills it in a second step. The constructor
 * copies the picture, places the controls and registers the window, but loads nothing. Form_Load
 * does the work: it loads the blank sheet, draws the kept picture on it by the shared print values
 * and the session's printer, and shows the result. A problem on the way is kept as text and
 * reported at the end.
 */
#include "printing/ui/previewform.h"

#include "common/DataFiles.h"
#include "common/ui/FitPictureToControl.h"
#include "frame/document/DecodeError.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/picture/ImageFile.h"
#include "platform/system/MousePointer.h"
#include "platform/system/Twips.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/TwipsPlace.h"
#include "printing/PreviewSheet.h"
#include "printing/ui/PrintTarget.h"
#include "printing/ui/Printermodule.h"

#include <QPushButton>

namespace printing {

previewform::previewform(frame::PelmoraSession& session, QWidget* owner, const platform::Picture& picture)
    : QDialog(owner), session_(session), picture_(picture) {
    setObjectName(QStringLiteral("previewform"));
    setWindowTitle(QStringLiteral("印刷プレビュー"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::KeepDialogFrame(*this, platform::CloseBox::Shown);
    platform::FixWindowInTwips(this, {45, 330, 6360, 6015});
    previewimg = new platform::ImageControl(this);
    previewimg->setObjectName(QStringLiteral("previewimg"));
    previewimg->setGeometry(platform::TwipsRect(210, 210, 5835, 5070));
    // A grey surround, so the edges of the white sheet show.
    QPalette palette = previewimg->palette();
    palette.setColor(QPalette::Base, QColor(128, 128, 128));
    previewimg->setPalette(palette);
    Command1 = new QPushButton(QStringLiteral("閉じる"), this);
    Command1->setGeometry(platform::TwipsRect(2565, 5520, 1395, 345));
    connect(Command1, &QPushButton::clicked, this, &previewform::Command1_Click);
    session_.Registry.Register(this);
}

// Not called by the constructor, so whoever creates the window has to see that it runs.
void previewform::Form_Load() {
    // The sheet is centred in the window.
    previewimg->move((width() - previewimg->width()) / 2, previewimg->y());
    QString failure;
    {
        // The pointer object lives only to the end of this block, so it is gone before a message
        // box waits for the user.
        platform::HourglassPointer hourglass;
        platform::Picture paper;
        const QString file = common::AppFile(session_.Document().AppPath, QStringLiteral("format.bmp"));
        if (const auto error = platform::Load(file, 0, 0, 1, paper)) {
            failure = frame::ImagingErrorMessage(error);
        } else {
            const QPrinter& printer = session_.Printer();
            // A failure text from drawing does not stop the display: the sheet is still shown, and
            // the message follows.
            failure = DrawPreviewSheet(paper, picture_, Printermodule(session_).Values,
                                       PrintableAreaMm(printer), IsLandscape(printer));
            previewimg->SetBitmap(paper);
            common::FitPictureToControl(*previewimg);
        }
    }
    if (!failure.isEmpty()) {
        platform::Dialogs().Message(this, failure, QString(), platform::MsgButtons::Ok,
                                    platform::MsgIcon::None);
    }
}

void previewform::Command1_Click() {
    close();
}

} // namespace printing
