/*
 * Runs the print window from loading to the finished sheet. Form_Load puts the picture into Lead1
 * and the stored layouts into the combo box, and a chosen layout fills the eight boxes through
 * ShowLayout. Preview and print both start with CheckLayoutInput, which writes the typed values
 * into the session's Printermodule state, and both take their picture from Lead1, not from its
 * source again. PicPrint_Click pumps events while it prints, so printing_ holds off a second print
 * and the closing of the window, and cancelRequested_ carries the cancel click back to the print
 * loop.
 */
#include "printing/ui/ImagePrt.h"

#include "common/ui/FitPictureToControl.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/system/MousePointer.h"
#include "platform/system/Twips.h"
#include "platform/ui/DesignFrame.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/TwipsPlace.h"
#include "printing/ui/PrintPicture.h"
#include "printing/ui/PrintTarget.h"
#include "printing/ui/Printermodule.h"
#include "printing/ui/SheetPrint.h"
#include "printing/ui/previewform.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace printing {

ImagePrt::ImagePrt(frame::PelmoraSession& session, QWidget* owner) : QDialog(owner), session_(session) {
    setObjectName(QStringLiteral("ImagePrt"));
    setWindowTitle(QStringLiteral("似顔絵の印刷"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::KeepDialogFrame(*this, platform::CloseBox::Shown);
    platform::FixWindowInTwips(this, {1815, 1650, 6015, 5895});

    Lead1 = new platform::ImageControl(this);
    Lead1->setObjectName(QStringLiteral("Lead1"));
    Lead1->setGeometry(platform::TwipsRect(90, 120, 2385, 2415));
    PicRotate =
        platform::PlaceInTwips(new QPushButton(QStringLiteral("ｲﾒｰｼﾞの回転"), this), {720, 2760, 1215, 375});
    auto* label5 = new QLabel(QStringLiteral("印刷種別"), this);
    label5->setGeometry(platform::TwipsRect(2655, 240, 1005, 270));
    PrintType = new QComboBox(this);
    PrintType->setEditable(true);
    PrintType->setGeometry(platform::TwipsRect(2715, 480, 3150, 300));
    PicPrint = platform::PlaceInTwips(new QPushButton(QStringLiteral("O K"), this), {3000, 960, 2235, 495});
    Command1 =
        platform::PlaceInTwips(new QPushButton(QStringLiteral("閉じる"), this), {3000, 1620, 2235, 495});
    // Lies almost exactly over Command1 (top 1625 against 1620), so only one of the two may be
    // visible at a time: Form_Load hides this one and SetPrinting swaps them.
    cancelbt =
        platform::PlaceInTwips(new QPushButton(QStringLiteral("キャンセル"), this), {3000, 1625, 2235, 495});
    preview =
        platform::PlaceInTwips(new QPushButton(QStringLiteral("プレビュー"), this), {3000, 2290, 2235, 495});
    PrinterProp = platform::PlaceInTwips(new QPushButton(QStringLiteral("プリンタ設定"), this),
                                         {3000, 2955, 2235, 495});

    auto* adjust = platform::NewDesignFrame(QStringLiteral("調整"), this);
    adjust->setGeometry(platform::TwipsRect(165, 3765, 5625, 2025));
    auto* unit = new QLabel(QStringLiteral("単位はmm"), adjust);
    unit->setGeometry(platform::TwipsRect(4305, 1770, 1845, 420));
    unit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The counts frame has a place in the window; inside "調整" it lies at the same spot.
    Boxes.Build(adjust, {405, 285, 2055, 585}, {3150, 285, 2055, 585}, {420, 1125, 2055, 585},
                {3315 - 165, 4890 - 3765, 2085, 585});

    // What SetPrinting switches off during a print. Disabling the frame "調整" also disables the
    // boxes inside it; cancelbt is left out because it must stay clickable.
    commands_ = {PicPrint, Command1, preview, PicRotate, PrinterProp, PrintType, adjust};

    // activated comes only from the user's choice, so the setCurrentIndex call in ShowLayout does
    // not lead back into the handler.
    connect(PrintType, &QComboBox::activated, this, &ImagePrt::PrintType_Click);
    connect(PicRotate, &QPushButton::clicked, this, &ImagePrt::PicRotate_Click);
    connect(PrinterProp, &QPushButton::clicked, this, &ImagePrt::PrinterProp_Click);
    connect(preview, &QPushButton::clicked, this, &ImagePrt::preview_Click);
    connect(PicPrint, &QPushButton::clicked, this, &ImagePrt::PicPrint_Click);
    connect(cancelbt, &QPushButton::clicked, this, &ImagePrt::cancelbt_Click);
    connect(Command1, &QPushButton::clicked, this, &ImagePrt::Command1_Click);
    session_.Registry.Register(this);
}

void ImagePrt::Form_Load() {
    QPalette palette = Lead1->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 125));
    Lead1->setPalette(palette);
    cancelbt->hide();

    Lead1->SetBitmap(PictureToPrint(session_));
    common::FitPictureToControl(*Lead1);
    // Points the printer at its target before the set-up or the preview can be opened. The
    // returned fallback path is not needed yet: PicPrint_Click chooses again and reports it.
    Printermodule(session_).Target.Choose(session_.Printer());

    LoadPrintLayouts(this, session_);
    const PrintLayoutTable& table = Printermodule(session_).Layouts;
    PrintType->clear();
    // Table slots count from 1 and combo rows from 0, so slot 1 becomes row 0.
    for (int slot = 1; slot <= table.PrintLayoutCount; ++slot) {
        PrintType->addItem(table.PrintLayouts[slot].LayoutName);
    }
    if (table.PrintLayoutCount > 0) {
        ShowLayout(1);
    } else {
        PrintType->setEditText(QString());
        Boxes.Clear();
    }
}

// Expects a slot from 1 to PrintLayoutCount; slot 3 selects combo row 2. Both callers make sure of
// the range first.
void ImagePrt::ShowLayout(int slot) {
    const PrintLayout& layout = Printermodule(session_).Layouts.PrintLayouts[slot];
    PrintType->setCurrentIndex(slot - 1);
    PrintType->setEditText(layout.LayoutName);
    Boxes.Show(layout);
}

void ImagePrt::PrintType_Click(int position) {
    const int count = Printermodule(session_).Layouts.PrintLayoutCount;
    if (count == 0) {
        return;
    }
    // Enter in the editable combo box can add the typed text as a new row behind the layouts. With
    // 3 layouts that is position 3, which becomes 2 and shows slot 3, the last one.
    if (position < 0 || position >= count) {
        position = count - 1;
    }
    ShowLayout(position + 1);
}

void ImagePrt::PicRotate_Click() {
    // A preview that cannot be turned stays as it was on the screen, which tells the user enough.
    static_cast<void>(Lead1->Rotate(9000, true, qRgb(255, 255, 255)));
    // A quarter turn swaps width and height, so the picture has to be fitted to the control again.
    common::FitPictureToControl(*Lead1);
}

void ImagePrt::PrinterProp_Click() {
    platform::Dialogs().PrinterSetup(this, &session_.Printer());
}

void ImagePrt::preview_Click() {
    // True means a bad box: the message has been shown and the focus set, so there is nothing left
    // to do but stop.
    if (CheckLayoutInput(this, Boxes, Printermodule(session_).Values)) {
        return;
    }
    previewform form(session_, parentWidget(), Lead1->Bitmap());
    form.Form_Load();
    form.exec();
}

void ImagePrt::PicPrint_Click() {
    // printing_ is tested first: a call that arrives through the event pump of a running print
    // ends here, before CheckLayoutInput could overwrite the values of that print.
    if (printing_ || CheckLayoutInput(this, Boxes, Printermodule(session_).Values)) {
        return;
    }
    QPrinter& printer = session_.Printer();
    // Chosen anew for each print, since the printer set-up may have changed the printer since
    // Form_Load. The path is empty unless the fallback PDF is in use.
    const QString fallbackPdf = Printermodule(session_).Target.Choose(printer);
    PrintResult result;
    {
        platform::HourglassPointer hourglass;
        // Cleared before the loop starts, or the cancel of an earlier print would stop this one at
        // its first callback.
        cancelRequested_ = false;
        SetPrinting(true);
        // The print occupies the window's own thread, so a click on cancelbt can only be delivered
        // by processEvents in this callback. The flag is read right after it, and false asks
        // PrintSheet to stop.
        result = PrintSheet(printer, Lead1->Bitmap().pixels(), Printermodule(session_).Values, [this] {
            QCoreApplication::processEvents();
            return !cancelRequested_;
        });
        SetPrinting(false);
    }
    // The inner block has ended by now, so the hourglass is gone before a message waits for the
    // user. A sheet that went to a real printer or to a file the user chose gets no message.
    if (result.outcome == PrintOutcome::Failed) {
        platform::Dialogs().Message(this, result.error, QString(), platform::MsgButtons::Ok,
                                    platform::MsgIcon::None);
    } else if (result.outcome == PrintOutcome::Printed && !fallbackPdf.isEmpty()) {
        platform::Dialogs().Message(
            this, QStringLiteral("プリンタがないため、PDF ファイルに印刷しました。\n") + fallbackPdf,
            QString(), platform::MsgButtons::Ok, platform::MsgIcon::Information);
    }
}

// Only leaves a note for the callback in PicPrint_Click, which reads it once the pumped events are
// handled.
void ImagePrt::cancelbt_Click() {
    cancelRequested_ = true;
}

void ImagePrt::Command1_Click() {
    close();
}

void ImagePrt::SetPrinting(bool printing) {
    printing_ = printing;
    for (QWidget* command : commands_) {
        command->setEnabled(!printing);
    }
    Command1->setVisible(!printing);
    cancelbt->setVisible(printing);
}

void ImagePrt::closeEvent(QCloseEvent* event) {
    // The print loop runs inside this window's handler: the window stays until it is done.
    if (printing_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Esc reaches reject without passing through closeEvent, so the same guard is needed here.
void ImagePrt::reject() {
    if (!printing_) {
        QDialog::reject();
    }
}

} // namespace printing
