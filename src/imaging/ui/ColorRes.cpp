/*
 * Builds a dialog of radio-button groups from tables and turns the checked buttons into a colour
 * depth, a palette or colour-order number and a dither method. The constructor creates the groups,
 * checks one button in each and calls Bits_Click, which enables the groups that fit the depth;
 * later clicks on a depth reach it through the signal. The getters read the groups as they stand
 * at that moment. GetResults passes their values on only after OK_Click has set the confirmed
 * flag.
 */
#include "imaging/ui/ColorRes.h"

#include "imaging/ui/ModalDialog.h"
#include "platform/system/Twips.h"
#include "platform/ui/DesignFrame.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace imaging {

namespace {

// One radio button: `id` is both its number in the button group and the value the getters report.
// The position is in twips within its frame, and the caption is UTF-8 because Options reads it
// with fromUtf8.
struct Option {
    int id;
    const char* caption;
    int left, top, width, height;
};

constexpr Option kBits[] = {
    {1, "&1 ﾋﾞｯﾄ", 120, 240, 855, 255},    {4, "&4 ﾋﾞｯﾄ", 120, 600, 855, 255},
    {8, "&8 ﾋﾞｯﾄ", 120, 960, 855, 255},    {16, "1&6 ﾋﾞｯﾄ", 1680, 240, 855, 255},
    {24, "&24 ﾋﾞｯﾄ", 1680, 600, 855, 255}, {32, "&32 ﾋﾞｯﾄ", 1680, 960, 855, 255},
};
constexpr Option kPalettes[] = {
    {1, "固定(&X)", 120, 240, 1095, 255},
    {2, "最適(&P)", 120, 600, 1215, 255},
    {8, "ｼｽﾃﾑ(&D)", 120, 960, 1095, 255},
    {64, "固定(&Netscape)", 120, 1320, 1515, 255},
};
constexpr Option kOrders[] = {{4, "BGR(&B)", 120, 240, 915, 255}, {0, "RGB(&R)", 120, 600, 915, 255}};
constexpr Option kDithers[] = {
    {0, "なし(&N)", 120, 240, 1455, 255},     {3, "&Burkes", 120, 600, 1575, 255},
    {1, "&Floyd Stein", 120, 960, 1695, 255}, {2, "&Stucki", 120, 1320, 1095, 195},
    {4, "S&ierra", 120, 1680, 1695, 255},     {5, "S&tevenson Arce", 120, 2040, 1695, 255},
    {6, "&Jarvis", 120, 2400, 1695, 255},     {7, "&Ordered", 120, 2760, 1695, 255},
};

// These ids have to occur in the tables above: the constructor and Bits_Click use the button found
// for them without a null check.
constexpr int kFixedPalette = 1, kNetscapePalette = 64, kBgr = 4, kFloydStein = 1, kNoDither = 0;
constexpr int kDesignBits = 24;

QGroupBox* Frame(QWidget* parent, const QString& title, int l, int t, int w, int h) {
    auto* frame = platform::NewDesignFrame(title, parent);
    frame->setGeometry(platform::TwipsRect(l, t, w, h));
    return frame;
}

// The array is taken by reference so that N comes from the table and a new row needs no count. The
// frame is widened last, once all its buttons are in place. The group is a child of the frame and
// goes with it.
template <size_t N> QButtonGroup* Options(QGroupBox* frame, const Option (&options)[N]) {
    auto* group = new QButtonGroup(frame);
    for (const Option& o : options) {
        auto* button = new QRadioButton(QString::fromUtf8(o.caption), frame);
        PlaceOptionTwips(*button, o.left, o.top, o.width, o.height);
        group->addButton(button, o.id);
    }
    WidenToHoldControls(*frame);
    return group;
}

} // namespace

ColorRes::ColorRes(QWidget* owner, int pictureBits) : QDialog(owner) {
    setObjectName(QStringLiteral("ColorRes"));
    setWindowTitle(QStringLiteral("ｶﾗｰ階層"));
    SetDialogFrame(*this, 5325, 4035);
    SetGreyBackground(*this);
    BPP = Frame(this, QStringLiteral("ﾋﾞｯﾄ階層"), 120, 120, 3015, 1335);
    Bits = Options(BPP, kBits);
    PalOpts = Frame(this, QStringLiteral("ﾊﾟﾚｯﾄ"), 120, 1620, 1695, 1695);
    PaletteKind = Options(PalOpts, kPalettes);
    PalOpts1 = Frame(this, QStringLiteral("色順"), 1920, 1620, 1215, 975);
    ColorOrder = Options(PalOpts1, kOrders);
    // A palette frame widened for its captions pushes the colour-order frame beside it along.
    constexpr int kFrameGap = 6;
    PalOpts1->move(std::max(PalOpts1->x(), PalOpts->geometry().right() + kFrameGap), PalOpts1->y());
    DithMethod = Frame(this, QStringLiteral("ﾃﾞｨｻﾞﾘﾝｸﾞ"), 3240, 120, 1935, 3135);
    Dithering = Options(DithMethod, kDithers);
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setDefault(true);
    OK->setGeometry(platform::TwipsRect(1260, 3540, 1215, 375));
    Cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Cancel->setGeometry(platform::TwipsRect(2820, 3540, 1215, 375));
    // idClicked comes from user clicks, not from setChecked, so checking a depth in code needs its
    // own call of Bits_Click.
    connect(Bits, &QButtonGroup::idClicked, this, &ColorRes::Bits_Click);
    connect(OK, &QPushButton::clicked, this, &ColorRes::OK_Click);
    connect(Cancel, &QPushButton::clicked, this, &ColorRes::Cancel_Click);

    // A depth the dialog does not offer (2 bits, no picture) starts on the design's 24 bits.
    const int start = Bits->button(pictureBits) ? pictureBits : kDesignBits;
    // The button exists in both cases: either the lookup for `start` has just succeeded or `start`
    // is 24, which is in kBits.
    Bits->button(start)->setChecked(true);
    PaletteKind->button(kFixedPalette)->setChecked(true);
    ColorOrder->button(kBgr)->setChecked(true);
    // An 8-bit picture starts with Floyd Stein, a 24-bit one with no dithering.
    Dithering->button(start > 8 ? kNoDither : kFloydStein)->setChecked(true);
    Bits_Click(start);
    CenterOnScreen(*this);
}

// Disabling a button leaves its check mark, so a group keeps its choice while the depth makes it
// unavailable.
void ColorRes::SetGroupEnabled(QButtonGroup* group, bool enabled) {
    for (QAbstractButton* button : group->buttons()) {
        button->setEnabled(enabled);
    }
}

void ColorRes::Bits_Click(int index) {
    const bool paletted = index <= 8;
    SetGroupEnabled(Dithering, paletted);
    SetGroupEnabled(ColorOrder, !paletted);
    SetGroupEnabled(PaletteKind, paletted);
    QAbstractButton* netscape = PaletteKind->button(kNetscapePalette);
    // Has to follow the SetGroupEnabled call for PaletteKind, which also enables this button for 1
    // and 4 bits.
    netscape->setEnabled(index == 8);
    // Going from 8 to 4 bits with 64 checked moves the choice to 1. Going from 8 to 24 leaves 64
    // checked, so it is still there on the way back to 8.
    if (paletted && index != 8 && netscape->isChecked()) {
        PaletteKind->button(kFixedPalette)->setChecked(true);
    }
}

int16_t ColorRes::GetBits() const {
    // checkedId is -1 when no button is checked; that case counts as 32 bits.
    const int id = Bits->checkedId();
    return static_cast<int16_t>(id == -1 ? 32 : id);
}

int32_t ColorRes::GetPalette() const {
    // The depth decides which group is read, as both groups keep a checked button. At 24 bits the
    // result is 0 for RGB and 4 otherwise; at 8 bits or fewer, whatever is not 1, 2 or 64 becomes
    // 8.
    if (GetBits() > 8) {
        return ColorOrder->checkedId() == 0 ? 0 : kBgr;
    }
    const int kind = PaletteKind->checkedId();
    return kind == 1 || kind == 2 || kind == kNetscapePalette ? kind : 8;
}

platform::DitherMethod ColorRes::GetDither() const {
    // Having no checked button (-1) becomes 0, the id of kNoDither.
    return static_cast<platform::DitherMethod>(std::max(0, Dithering->checkedId()));
}

std::optional<ColorRes::Values> ColorRes::GetResults() const {
    // The flag is never cleared again, so one dialog object serves one showing.
    if (!ok_) {
        return std::nullopt;
    }
    return Values{GetBits(), GetPalette(), GetDither()};
}

void ColorRes::OK_Click() {
    ok_ = true;
    accept();
}

void ColorRes::Cancel_Click() {
    reject();
}

} // namespace imaging
