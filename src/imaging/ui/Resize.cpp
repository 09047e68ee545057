/*
 * Lets the user set two whole numbers, each through a text box and a scroll bar that mirror each
 * other. InitTheForm must run before each showing: it loads the mode's captions and ranges, reads
 * the source picture's size and clears the earlier answer. An edit goes through BarChanged or
 * BoxChanged, which update the partner control with its signals blocked and then let Couple adjust
 * the other number. The bars hold the accepted values, and GetResults reads them once OK_Click has
 * found both boxes valid.
 */
#include "imaging/ui/Resize.h"

#include "imaging/NumberText.h"
#include "imaging/ui/DigitKeyFilter.h"
#include "imaging/ui/ImagingState.h"
#include "imaging/ui/ModalDialog.h"
#include "platform/system/Rounding.h"
#include "platform/system/Twips.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ImageControl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace imaging {

namespace {

constexpr int kMaxWidth = 16384;
constexpr int kMaxValue = 32767;

// One row of kModes per Mode value, in the same order, since mode_ is used as the index.
struct ModeRow {
    const char* caption;
    const char* frame1;
    const char* frame2;
    int min, max1; // value 2's maximum of the size mode depends on the picture
    int page, arrow;
    int start; // both values; the picture size mode starts at the picture's size
    bool aspectShown;
    const char* resampleCaption; // null: hidden
};

const ModeRow kModes[3] = {
    {"ﾘｻｲｽﾞ", "幅", "高さ", 1, kMaxWidth, 100, 10, 0, true, "ﾘｻﾝﾌﾟﾘﾝｸﾞ(&R)"},
    {"輝度の範囲", "最小", "最大", 0, 255, 10, 1, 128, false, nullptr},
    {"ｽﾀﾝﾌﾟｲﾒｰｼﾞの寸法", "幅", "高さ", 1, 125, 10, 1, 64, true, "8-ﾋﾞｯﾄ"},
};

// The cap is applied while the number is still a long long, so a large product cannot overflow the
// int: 163840 comes back as 32767.
int Round(double v) {
    return static_cast<int>(std::min<long long>(platform::RoundHalfEven(v), kMaxValue));
}

void BuildValueRow(QGroupBox* frame, QLineEdit*& box, QLabel*& lblMin, QScrollBar*& bar, QLabel*& lblMax,
                   const QString& design) {
    box = new QLineEdit(design, frame);
    box->setMaxLength(5);
    box->setGeometry(platform::TwipsRect(195, 270, 720, 285));
    new DigitKeyFilter(*box, false);
    lblMin = new QLabel(frame);
    lblMin->setAlignment(Qt::AlignCenter);
    lblMin->setGeometry(platform::TwipsRect(960, 300, 555, 255));
    bar = new QScrollBar(Qt::Horizontal, frame);
    bar->setGeometry(platform::TwipsRect(1500, 300, 1995, 240));
    lblMax = new QLabel(frame);
    lblMax->setAlignment(Qt::AlignCenter);
    lblMax->setGeometry(platform::TwipsRect(3540, 300, 555, 255));
}

} // namespace

Resize::Resize(frame::PelmoraSession& session, QWidget* owner) : QDialog(owner), session_(session) {
    setObjectName(QStringLiteral("Resize"));
    setWindowTitle(QStringLiteral("汎用ｻｲｽﾞﾀﾞｲｱﾛｸﾞ"));
    SetDialogFrame(*this, 4605, 2790);
    Frame1 = new QGroupBox(QStringLiteral("幅"), this);
    Frame1->setGeometry(platform::TwipsRect(195, 120, 4200, 750));
    BuildValueRow(Frame1, Value1Box, LblWMin, Value1Bar, LblWMax, QStringLiteral("Width"));
    Frame2 = new QGroupBox(QStringLiteral("高さ"), this);
    Frame2->setGeometry(platform::TwipsRect(195, 990, 4200, 750));
    BuildValueRow(Frame2, Value2Box, LblHMin, Value2Bar, LblHMax, QStringLiteral("Height"));
    AspectRatioBox = new QCheckBox(QStringLiteral("ｱｽﾍﾟｸﾄ比に準拠(&A)"), this);
    AspectRatioBox->setGeometry(platform::TwipsRect(195, 1890, 2250, 255));
    ResampleBox = new QCheckBox(QStringLiteral("ﾘｻﾝﾌﾟﾘﾝｸﾞ(&R)"), this);
    ResampleBox->setGeometry(platform::TwipsRect(3120, 1890, 1335, 255));
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setDefault(true);
    OK->setGeometry(platform::TwipsRect(810, 2295, 1200, 375));
    Cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Cancel->setGeometry(platform::TwipsRect(2595, 2295, 1200, 375));

    boxes_ = {Value1Box, Value2Box};
    bars_ = {Value1Bar, Value2Bar};
    for (int i = 0; i < 2; ++i) {
        connect(bars_[i], &QScrollBar::valueChanged, this, [this, i](int value) { BarChanged(i, value); });
        connect(boxes_[i], &QLineEdit::textChanged, this,
                [this, i](const QString& text) { BoxChanged(i, text); });
    }
    connect(AspectRatioBox, &QCheckBox::toggled, this, &Resize::AspectRatioBox_Click);
    connect(OK, &QPushButton::clicked, this, &Resize::OK_Click);
    connect(Cancel, &QPushButton::clicked, this, &Resize::Cancel_Click);
    CenterOnScreen(*this);
}

void Resize::InitTheForm(int16_t FormType) {
    ok_ = false;
    // An unknown type falls back to the picture size mode, which keeps the index into kModes in
    // range.
    mode_ = FormType >= kPictureSize && FormType <= kStampSize ? FormType : int16_t{kPictureSize};
    const ModeRow& row = kModes[mode_];
    const platform::ImageControl* source = Imaging(session_).ResizeSource;
    // The sizes are copied, so the dialog no longer needs the picture after this. Zero, for no
    // picture or the brightness mode, switches the coupling off.
    width_ = source && mode_ != kIntensityRange ? source->BitmapWidth() : 0;
    height_ = source && mode_ != kIntensityRange ? source->BitmapHeight() : 0;

    setWindowTitle(QString::fromUtf8(row.caption));
    Frame1->setTitle(QString::fromUtf8(row.frame1));
    Frame2->setTitle(QString::fromUtf8(row.frame2));
    max2_ = row.max1;
    if (mode_ == kPictureSize && width_ > 0 && height_ > 0) {
        // The height that belongs to the widest allowed width: a 640 by 480 picture gives 16384 *
        // 480 / 640 = 12288. It is at least 1, because a very flat picture would round to 0 and
        // std::clamp below needs a lower bound that is not above the upper one.
        max2_ = std::max(1, Round(kMaxWidth * height_ / width_));
    }
    std::array<int, 2> start = {row.start, row.start};
    if (mode_ == kPictureSize) {
        start = {Round(width_), Round(height_)};
    }
    const std::array<int, 2> maxima = {row.max1, max2_};
    for (int i = 0; i < 2; ++i) {
        // Blocked, because BarChanged could couple the values while the second bar still has its
        // old range; ShowValue fills the box instead.
        const QSignalBlocker blocker(bars_[i]);
        bars_[i]->setRange(row.min, maxima[i]);
        bars_[i]->setPageStep(row.page);
        bars_[i]->setSingleStep(row.arrow);
        // A picture larger than the range starts at the nearest value the range holds.
        bars_[i]->setValue(std::clamp(start[i], row.min, maxima[i]));
        ShowValue(i, bars_[i]->value());
    }
    LblWMin->setText(QString::number(row.min));
    LblHMin->setText(QString::number(row.min));
    LblWMax->setText(QString::number(row.max1));
    LblHMax->setText(QString::number(max2_));
    AspectRatioBox->setVisible(row.aspectShown);
    ResampleBox->setVisible(row.resampleCaption != nullptr);
    if (row.resampleCaption) {
        ResampleBox->setText(QString::fromUtf8(row.resampleCaption));
    }
    ResampleBox->setChecked(false);
    {
        const QSignalBlocker blocker(AspectRatioBox);
        AspectRatioBox->setChecked(row.aspectShown);
    }
    if (row.aspectShown) {
        AspectRatioBox_Click();
    }
    CenterOnScreen(*this);
}

std::optional<Resize::Values> Resize::GetResults() const {
    if (!ok_) {
        return std::nullopt;
    }
    // OK_Click let only numbers in range through, and BoxChanged has already put those in the
    // bars. The ranges end at 32767 at most, so the casts lose nothing.
    return Values{static_cast<int16_t>(Value1Bar->value()), static_cast<int16_t>(Value2Bar->value()),
                  ResampleBox->isChecked()};
}

void Resize::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Value1Box->setFocus();
}

void Resize::AspectRatioBox_Click() {
    // Only the picture size mode lines the values up at once, with the width leading; a stamp
    // starts at 64 by 64 and takes the proportions at the first edit.
    if (mode_ != kPictureSize) {
        return;
    }
    Value2Bar->setRange(1, max2_);
    Couple(0);
}

void Resize::ShowValue(int index, int value) {
    // Without the block the new text would enter BoxChanged, which could couple back to the value
    // the user gave.
    const QSignalBlocker blocker(boxes_[index]);
    boxes_[index]->setText(QString::number(value));
    lastAccepted_[index] = value;
}

void Resize::BarChanged(int index, int value) {
    ShowValue(index, value);
    if (AspectRatioBox->isChecked()) {
        Couple(index);
    }
}

void Resize::BoxChanged(int index, const QString& text) {
    const std::optional<int> value = ParseInt16(text);
    // Text that gives no number leaves the bar at its last value; BoxValid then keeps OK from
    // closing the dialog.
    if (!value) {
        return;
    }
    QScrollBar* bar = bars_[index];
    // The text is checked at every keystroke: with a maximum of 125, typing 200 accepts 2 and 20,
    // then warns and puts 20 back.
    if (*value < bar->minimum() || *value > bar->maximum()) {
        platform::Dialogs().Message(this, QStringLiteral("指定された範囲の値を設定してください。"), QString(),
                                    platform::MsgButtons::Ok, platform::MsgIcon::None);
        ShowValue(index, lastAccepted_[index]);
        return;
    }
    {
        const QSignalBlocker blocker(bar);
        bar->setValue(*value);
    }
    lastAccepted_[index] = *value;
    if (AspectRatioBox->isChecked()) {
        Couple(index);
    }
}

int Resize::Proportional(int from, int value) const {
    if (width_ <= 0 || height_ <= 0) {
        return -1;
    }
    // For a 640 by 480 picture a width of 320 gives 240, and a height of 240 gives 320. The sizes
    // are doubles, so no fraction is lost before Round.
    return Round(from == 0 ? value * height_ / width_ : value * width_ / height_);
}

// Sets the other value in proportion to the one the user changed. The other value's change
// does not couple back: the value the user gave is kept as given.
void Resize::Couple(int from) {
    const int to = 1 - from;
    QScrollBar* other = bars_[to];
    const int v = Proportional(from, bars_[from]->value());
    // A result outside the range, like the -1 for no picture, leaves the other value alone: for a
    // 640 by 480 picture a stamp height of 100 would need a width of 133, above 125, so the width
    // stays.
    if (v >= other->minimum() && v <= other->maximum()) {
        {
            const QSignalBlocker blocker(other);
            other->setValue(v);
        }
        ShowValue(to, v);
    }
}

bool Resize::BoxValid(int index) const {
    const std::optional<int> value = ParseInt16(boxes_[index]->text());
    return value && *value >= bars_[index]->minimum() && *value <= bars_[index]->maximum();
}

void Resize::OK_Click() {
    if (!BoxValid(0) || !BoxValid(1)) {
        return;
    }
    ok_ = true;
    accept();
}

void Resize::Cancel_Click() {
    reject();
}

} // namespace imaging
