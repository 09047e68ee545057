/*
 * Asks for one whole number through a text box and a scroll bar that follow each other.
 * InitTheForm sets the limits and the start value before each showing. A change on either side is
 * written to the other with that control's signals blocked, so the two handlers do not call each
 * other in turn. The last valid number is remembered to undo an entry outside the limits, and
 * GetResults has a value only after OK_Click has stored one.
 */
#include "imaging/ui/GetValue.h"

#include "imaging/NumberText.h"
#include "imaging/ui/DigitKeyFilter.h"
#include "imaging/ui/ModalDialog.h"
#include "platform/system/Twips.h"
#include "platform/ui/DialogService.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace imaging {

namespace {

const QString kOutOfRange = QStringLiteral("指定された範囲の値を設定してください。");

} // namespace

GetValue::GetValue(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("GetValue"));
    setWindowTitle(QStringLiteral("汎用値取得ﾀﾞｲｱﾛｸﾞ"));
    SetDialogFrame(*this, 5370, 2160);
    SetGreyBackground(*this);

    GetValueType = new QLabel(QStringLiteral("Label1"), this);
    GetValueType->setGeometry(platform::TwipsRect(240, 120, 4350, 255));
    QPalette dark = GetValueType->palette();
    dark.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    GetValueType->setPalette(dark);

    GetValueBox = new QLineEdit(QStringLiteral("Text1"), this);
    // Five characters hold -3600 or 32767. A limit below -9999 would not fit, because the length
    // also cuts text set by the program.
    GetValueBox->setMaxLength(5);
    GetValueBox->setGeometry(platform::TwipsRect(240, 480, 735, 285));
    new DigitKeyFilter(*GetValueBox, true);

    LblMin = new QLabel(this);
    LblMin->setAlignment(Qt::AlignCenter);
    LblMin->setGeometry(platform::TwipsRect(1080, 480, 570, 255));
    GetValueBar = new QScrollBar(Qt::Horizontal, this);
    GetValueBar->setGeometry(platform::TwipsRect(1680, 480, 2775, 315));
    LblMax = new QLabel(this);
    LblMax->setAlignment(Qt::AlignCenter);
    LblMax->setGeometry(platform::TwipsRect(4560, 480, 570, 255));

    Resize_Horz = new QCheckBox(QStringLiteral("ｻｲｽﾞ変更(&R)"), this);
    Resize_Horz->setGeometry(platform::TwipsRect(2040, 1080, 1365, 255));

    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setDefault(true);
    OK->setGeometry(platform::TwipsRect(1200, 1560, 1200, 375));
    Cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Cancel->setGeometry(platform::TwipsRect(2880, 1560, 1200, 375));

    connect(GetValueBar, &QScrollBar::valueChanged, this, &GetValue::GetValueBar_Change);
    connect(GetValueBox, &QLineEdit::textChanged, this, &GetValue::GetValueBox_Change);
    connect(OK, &QPushButton::clicked, this, &GetValue::OK_Click);
    connect(Cancel, &QPushButton::clicked, this, &GetValue::Cancel_Click);
    CenterOnScreen(*this);
}

void GetValue::InitTheForm(const QString& Title, const QString& UnitType, int16_t UnitMax, int16_t UnitMin,
                           int16_t UnitInit, int16_t LargeStep, int16_t SmallStep, int16_t ResizeHorz) {
    setWindowTitle(Title);
    GetValueType->setText(UnitType);
    {
        // Blocked because setting the range and value can emit valueChanged, and the box is filled
        // separately once the bar is complete.
        const QSignalBlocker blocker(GetValueBar);
        // The range comes before the value, since the bar clamps a value to its current range:
        // with Qt's default of 0 to 99, a start of 100 would become 99.
        GetValueBar->setRange(UnitMin, UnitMax);
        GetValueBar->setValue(UnitInit);
        GetValueBar->setPageStep(LargeStep);
        GetValueBar->setSingleStep(SmallStep);
    }
    LblMax->setText(QString::number(UnitMax));
    LblMin->setText(QString::number(UnitMin));
    // Read back from the bar and not taken from UnitInit, so a start value outside the limits
    // counts as clamped.
    lastAccepted_ = GetValueBar->value();
    ShowAcceptedValue();
    // Forgets the number of an earlier showing, which Cancel would otherwise report again.
    amount_.reset();
    // Checked even when hidden, so a caller that hides the box gets `resizeHorz` as true.
    Resize_Horz->setChecked(true);
    Resize_Horz->setVisible(ResizeHorz != 0);
    CenterOnScreen(*this);
}

std::optional<GetValue::Values> GetValue::GetResults() const {
    if (!amount_) {
        return std::nullopt;
    }
    return Values{*amount_, Resize_Horz->isChecked()};
}

void GetValue::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Puts the focus in the box at each showing, wherever it was left before.
    GetValueBox->setFocus();
}

// The box follows the bar without its own change check running for it.
void GetValue::GetValueBar_Change(int value) {
    lastAccepted_ = value;
    ShowAcceptedValue();
}

void GetValue::ShowAcceptedValue() {
    // Without the block, setText would start GetValueBox_Change for a number that is already
    // accepted.
    const QSignalBlocker blocker(GetValueBox);
    GetValueBox->setText(QString::number(lastAccepted_));
}

// Runs at each change of the text, not just at the end of typing. With limits 1 to 500, adding a 0
// to "60" gives 600: the message appears, and the bar and the box return to 60. An emptied box is
// refused in the same way.
void GetValue::GetValueBox_Change(const QString& text) {
    const std::optional<int> value = ParseInt16(text);
    if (!value || *value < GetValueBar->minimum() || *value > GetValueBar->maximum()) {
        platform::Dialogs().Message(this, kOutOfRange, QString(), platform::MsgButtons::Ok,
                                    platform::MsgIcon::None);
        const QSignalBlocker blocker(GetValueBar);
        GetValueBar->setValue(lastAccepted_);
        ShowAcceptedValue();
        return;
    }
    // Keeps GetValueBar_Change from rewriting the box, which would move the cursor to the end
    // during typing.
    const QSignalBlocker blocker(GetValueBar);
    GetValueBar->setValue(*value);
    lastAccepted_ = *value;
}

void GetValue::OK_Click() {
    const std::optional<int> value = ParseInt16(GetValueBox->text());
    // Text that is no number within the limits leaves the dialog open and nothing stored.
    if (!value || *value < GetValueBar->minimum() || *value > GetValueBar->maximum()) {
        return;
    }
    // The bar already holds the number in the box, as both change handlers keep them equal.
    amount_ = GetValueBar->value();
    accept();
}

void GetValue::Cancel_Click() {
    reject();
}

} // namespace imaging
