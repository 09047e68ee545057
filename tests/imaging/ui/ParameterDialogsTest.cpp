/*
 * Tests the parameter dialogs on their own, without a menu command or a modal run. A test creates
 * a dialog, fills it with InitTheForm where it has one, works its controls as a user would, then
 * calls OK_Click or Cancel_Click and reads GetResults, which stays empty until OK has accepted the
 * values. Messages about bad input go to the scripted dialog service, where the tests count them.
 * The size dialog takes its proportions from the picture registered in the session, so that has to
 * be set before InitTheForm.
 */
#include "ImagingFixture.h"
#include "imaging/ui/ColorRes.h"
#include "imaging/ui/GetFilter.h"
#include "imaging/ui/GetValue.h"
#include "imaging/ui/Resize.h"
#include "imaging/ui/SaveOpts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

using namespace imaging;
using namespace imaging::test;

namespace {

// Messages compares the whole text, so this has to match the dialogs' wording exactly.
const QString kOutOfRange = QStringLiteral("指定された範囲の値を設定してください。");

// Every frame of the dialog holds its controls below its caption and inside its line, every
// option shows its whole caption, no two frames overlap, and a disabled caption has a colour
// of its own on the background.
void ExpectReadableFrames(QDialog& dialog) {
    // Shown first, so that the layout has run and the positions and sizes read below are final.
    dialog.show();
    const QList<QGroupBox*> frames = dialog.findChildren<QGroupBox*>();
    for (QGroupBox* frame : frames) {
        // Filled in by hand, because QGroupBox keeps its own function for this protected. The
        // style then tells where it draws the caption.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label =
            frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        // Only direct children, since their positions are relative to this frame, as the caption's
        // rectangle is. Controls deeper down would be measured from another origin.
        for (QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const std::string name = frame->title().toStdString() + " / " +
                                     (qobject_cast<QAbstractButton*>(control)
                                          ? qobject_cast<QAbstractButton*>(control)->text().toStdString()
                                          : std::string("control"));
            EXPECT_GT(control->y(), label.bottom()) << name;
            // right() is the last column a control covers and width() - 1 is the frame's last
            // column, where its line runs. In a frame 100 wide a control may reach column 98 but
            // not 99.
            EXPECT_LT(control->geometry().right(), frame->width() - 1) << name;
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                // A button narrower than its size hint would cut off its caption.
                EXPECT_GE(button->width(), button->sizeHint().width()) << name;
                const QPalette& p = button->palette();
                EXPECT_NE(p.color(QPalette::Disabled, QPalette::WindowText), p.color(QPalette::Window))
                    << name;
            }
        }
        // Frames that merely touch do not intersect, so they may stand edge to edge.
        for (QGroupBox* other : frames) {
            EXPECT_TRUE(other == frame || !other->geometry().intersects(frame->geometry()))
                << frame->title().toStdString() << " and " << other->title().toStdString();
        }
    }
}

class ParameterDialogsTest : public ImagingFixture {
protected:
    // Counts over the whole test, as nothing clears the record in between. Later checks therefore
    // expect the running total.
    int Messages(const QString& text) const {
        int n = 0;
        for (const auto& shown : dialogs->shown()) {
            n += shown.text == text;
        }
        return n;
    }
    // Has to come before the dialog's InitTheForm, which reads the picture's size. The session
    // gets a pointer to the member below, so it stays valid for the whole test.
    void SetSource(int width, int height) {
        EXPECT_EQ(source.CreateBlankBitmap(width, height, 24), platform::kImagingOk);
        Imaging(session).ResizeSource = &source;
    }
    platform::ImageControl source;
};

} // namespace

TEST_F(ParameterDialogsTest, ValueBoxRestoresTheLastAcceptedValueAfterBadInput) {
    GetValue dialog(main.get());
    // The range is 0 to 100 with 10 as the start and 1 as the single step. The final 0 hides the
    // tick box, and the rotation test passes -1 to show it.
    dialog.InitTheForm(QStringLiteral("輝度"), QStringLiteral("ﾚﾍﾞﾙ:"), 100, 0, 10, 10, 1, 0);
    EXPECT_EQ(dialog.GetValueBox->text(), QStringLiteral("10"));
    EXPECT_EQ(dialog.LblMin->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.LblMax->text(), QStringLiteral("100"));
    // The dialog is never shown, so isVisible would be false for every control. isVisibleTo tells
    // whether the control would appear along with the dialog.
    EXPECT_FALSE(dialog.Resize_Horz->isVisibleTo(&dialog));

    // With the cursor at the end, the key turns 10 into 105, which is above 100. The box complains
    // once and goes back to the last accepted value.
    QTest::keyClick(dialog.GetValueBox, Qt::Key_End);
    QTest::keyClick(dialog.GetValueBox, '5'); // 105 lies outside
    EXPECT_EQ(Messages(kOutOfRange), 1);
    EXPECT_EQ(dialog.GetValueBox->text(), QStringLiteral("10"));
    // Characters that cannot belong to a number are dropped without a message. The colon directly
    // follows 9 in the character table, so it catches a digit check that reaches one too far.
    QTest::keyClick(dialog.GetValueBox, 'a');
    QTest::keyClick(dialog.GetValueBox, ':');
    EXPECT_EQ(dialog.GetValueBox->text(), QStringLiteral("10"));
    // An empty box, a lone minus sign and a number that is too large each bring one message and
    // restore 10. With the 105 from above that makes 4, so the two dropped characters added none.
    for (const QString& bad : {QString(), QStringLiteral("-"), QStringLiteral("40000")}) {
        dialog.GetValueBox->setText(bad);
        EXPECT_EQ(dialog.GetValueBox->text(), QStringLiteral("10")) << bad.toStdString();
    }
    EXPECT_EQ(Messages(kOutOfRange), 4);

    // The bar's own move always shows in the box at once.
    dialog.GetValueBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(dialog.GetValueBox->text(), QStringLiteral("11"));
    dialog.OK_Click();
    const std::optional<GetValue::Values> value = dialog.GetResults();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->amount, 11);
}

// A cancelled dialog gives no result, but the same dialog can still be filled in and accepted
// afterwards. Text set in the box moves the bar at once, down to the lower bound of -3600, which
// is a full turn backwards in tenths of a degree.
TEST_F(ParameterDialogsTest, ValueDialogReturnsNegativeAmountsAndCancelLeavesNoResult) {
    GetValue dialog(main.get());
    dialog.InitTheForm(QStringLiteral("回転"), QStringLiteral("回転角度( 1/10°):"), 3600, -3600, 0, 50, 10,
                       -1);
    EXPECT_TRUE(dialog.Resize_Horz->isVisibleTo(&dialog));
    dialog.Cancel_Click();
    EXPECT_FALSE(dialog.GetResults());
    dialog.GetValueBox->setText(QStringLiteral("-3600"));
    EXPECT_EQ(dialog.GetValueBar->value(), -3600);
    dialog.OK_Click();
    const std::optional<GetValue::Values> value = dialog.GetResults();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->amount, -3600);
    EXPECT_TRUE(value->resizeHorz); // the box starts ticked
}

TEST_F(ParameterDialogsTest, ChoiceDialogSplitsEveryPieceAndReportsTheChosenLine) {
    GetFilter dialog(main.get());
    // Every semicolon separates, even next to another one or at the end, so this gives "a", an
    // empty line, "b" and an empty line. An empty text still gives one empty line. Line numbers
    // thus match the positions in the text.
    dialog.InitTheForm(QStringLiteral("t"), QStringLiteral("a;;b;"));
    ASSERT_EQ(dialog.FilterBox->count(), 4);
    EXPECT_EQ(dialog.FilterBox->item(1)->text(), QString());
    dialog.InitTheForm(QStringLiteral("t"), QString());
    EXPECT_EQ(dialog.FilterBox->count(), 1);

    dialog.InitTheForm(QStringLiteral("ｴﾝﾎﾞｽ"), QStringLiteral("上;左上;左;左下;下;右下;右;右上"));
    EXPECT_EQ(dialog.FilterBox->count(), 8);
    // Nothing was chosen, so OK reports the preselected first line, number 0.
    dialog.OK_Click();
    EXPECT_EQ(dialog.GetResults(), std::optional<int16_t>(0));
    // Filling the dialog again clears the earlier result, so an old choice cannot be taken for a
    // new one.
    dialog.InitTheForm(QStringLiteral("ｴﾝﾎﾞｽ"), QStringLiteral("上;左上;左;左下;下;右下;右;右上"));
    EXPECT_FALSE(dialog.GetResults());
    dialog.FilterBox_DblClick(4);
    EXPECT_EQ(dialog.GetResults(), std::optional<int16_t>(4));
}

// On a 640 x 480 picture the height follows the width at 480 / 640. The height's upper bound
// follows as well: 16384 * 480 / 640 = 12288.
TEST_F(ParameterDialogsTest, SizeDialogKeepsThePicturesProportions) {
    SetSource(640, 480);
    Resize dialog(session, main.get());
    dialog.InitTheForm(Resize::kPictureSize);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ﾘｻｲｽﾞ"));
    EXPECT_EQ(dialog.Value1Bar->maximum(), 16384);
    EXPECT_EQ(dialog.LblHMax->text(), QStringLiteral("12288"));
    EXPECT_EQ(dialog.Value1Box->text(), QStringLiteral("640"));
    EXPECT_EQ(dialog.Value2Box->text(), QStringLiteral("480"));
    EXPECT_TRUE(dialog.AspectRatioBox->isChecked());
    EXPECT_EQ(dialog.ResampleBox->text(), QStringLiteral("ﾘｻﾝﾌﾟﾘﾝｸﾞ(&R)"));

    // 103 * 480 / 640 = 77.25, which gives 77.
    dialog.Value1Bar->setValue(103);
    EXPECT_EQ(dialog.Value2Box->text(), QStringLiteral("77"));
    // The exact height is 76.5 and the box shows 76. Worked back from there, the width would be 76
    // * 640 / 480 = 101.3, so following in both directions would overwrite the 102 just typed.
    dialog.Value1Box->setText(QStringLiteral("102")); // kept as given, not coupled back to 101
    EXPECT_EQ(dialog.Value1Box->text(), QStringLiteral("102"));
    EXPECT_EQ(dialog.Value2Box->text(), QStringLiteral("76"));

    // 2000 is accepted and moves the height to 1500. 20000 lies above 16384, so it brings the
    // message and the box returns to 2000.
    dialog.Value1Box->setText(QStringLiteral("2000"));
    dialog.Value1Box->setText(QStringLiteral("20000"));
    EXPECT_EQ(Messages(kOutOfRange), 1);
    EXPECT_EQ(dialog.Value1Box->text(), QStringLiteral("2000"));

    // Unticking the ratio changes neither number. It only stops the height from following, so the
    // width of 50 below leaves 1500 in place.
    dialog.AspectRatioBox->setChecked(false);
    EXPECT_EQ(dialog.Value2Box->text(), QStringLiteral("1500"));
    dialog.Value1Bar->setValue(50);
    EXPECT_EQ(dialog.Value2Box->text(), QStringLiteral("1500"));

    dialog.Value2Box->setText(QStringLiteral("99999")); // no 16-bit number: OK waits for a valid one
    // OK with an unusable number stores no result. Once the box holds a valid height, the next OK
    // succeeds.
    dialog.OK_Click();
    EXPECT_FALSE(dialog.GetResults());
    dialog.Value2Box->setText(QStringLiteral("60"));
    dialog.ResampleBox->setChecked(true);
    dialog.OK_Click();
    const std::optional<Resize::Values> size = dialog.GetResults();
    ASSERT_TRUE(size);
    EXPECT_EQ(size->value1, 50);
    EXPECT_EQ(size->value2, 60);
    EXPECT_TRUE(size->resample);
}

// Typed key by key, a size is kept as typed and only the other box follows: 1000 gives
// 1000 x 750, and a stamp width of 100 gives 75, on a 640 x 480 picture.
TEST_F(ParameterDialogsTest, TypedSizesAreKeptAsTyped) {
    SetSource(640, 480);
    struct Case {
        Resize::Mode mode;
        int box;
        const char* typed;
        int width, height;
    };
    // The other box is rounded to the nearest whole number: 1000 * 640 / 480 = 1333.3 gives 1333,
    // and 65 * 640 / 480 = 86.7 gives 87.
    for (const Case& c :
         {Case{Resize::kPictureSize, 0, "1000", 1000, 750}, Case{Resize::kPictureSize, 1, "1000", 1333, 1000},
          Case{Resize::kStampSize, 0, "100", 100, 75}, Case{Resize::kStampSize, 1, "65", 87, 65}}) {
        Resize dialog(session, main.get());
        dialog.InitTheForm(c.mode);
        QLineEdit* box = c.box == 0 ? dialog.Value1Box : dialog.Value2Box;
        // The box is empty for a moment and then holds 1, 10, 100 and so on. None of these steps
        // may restore an old value or rewrite the box, or the remaining keys would be added to the
        // wrong text.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
        // Return in the box must not change the typed number either. The result is then read
        // through OK as usual.
        QTest::keyClick(box, Qt::Key_Return);
        dialog.OK_Click();
        const std::optional<Resize::Values> size = dialog.GetResults();
        ASSERT_TRUE(size);
        EXPECT_EQ(size->value1, c.width) << c.typed << " in box " << c.box + 1;
        EXPECT_EQ(size->value2, c.height) << c.typed << " in box " << c.box + 1;
    }
}

// A stamp starts at 64 x 64 whatever the picture's shape, here 1 to 3, and the proportions come in
// when a number changes. A partner value outside the range is not applied: 50 would need a height
// of 150, so the bar stays at 64, while 40 gives 120 and moves it.
TEST_F(ParameterDialogsTest, StampAndRangeModesOfTheSizeDialog) {
    SetSource(100, 300);
    Resize stamp(session, main.get());
    stamp.InitTheForm(Resize::kStampSize);
    EXPECT_EQ(stamp.Value1Box->text(), QStringLiteral("64"));
    EXPECT_EQ(stamp.Value2Box->text(), QStringLiteral("64"));
    EXPECT_EQ(stamp.ResampleBox->text(), QStringLiteral("8-ﾋﾞｯﾄ"));
    stamp.Value1Box->setText(QStringLiteral("50")); // 150 lies above 125
    EXPECT_EQ(stamp.Value2Bar->value(), 64);
    stamp.Value1Box->setText(QStringLiteral("40"));
    EXPECT_EQ(stamp.Value2Bar->value(), 120);

    // The intensity range has nothing to do with a picture's size, so this mode has to work with
    // no picture registered and hides the ratio box.
    Imaging(session).ResizeSource = nullptr; // no picture: no coupling, no failure
    Resize range(session, main.get());
    range.InitTheForm(Resize::kIntensityRange);
    EXPECT_FALSE(range.AspectRatioBox->isVisibleTo(&range));
    EXPECT_EQ(range.Value1Box->text(), QStringLiteral("128"));
    // The first number may be larger than the second. Both come back as entered, neither swapped
    // nor rejected.
    range.Value1Box->setText(QStringLiteral("200"));
    range.Value2Box->setText(QStringLiteral("100"));
    range.OK_Click();
    const std::optional<Resize::Values> chosen = range.GetResults();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->value1, 200);
    EXPECT_EQ(chosen->value2, 100);
}

TEST_F(ParameterDialogsTest, FramesOfTheDepthDialogsReadRight) {
    // The two depths show the dialog with its dithering choices enabled and disabled, so captions
    // are checked in both states.
    for (int bits : {8, 24}) {
        ColorRes dialog(main.get(), bits);
        ExpectReadableFrames(dialog);
    }
    SetSource(640, 480);
    // This dialog gets the picture directly as well, so the source has to be filled before it is
    // created.
    SaveOpts options(session, main.get(), &source);
    options.InitTheForm(4, false);
    ExpectReadableFrames(options);
}

// The dialog preselects the picture's own depth. A depth it does not offer, such as 2, is treated
// like 24. Dithering and colour order exclude each other: at 24 bits the order can be chosen, at 8
// and 4 the dithering. Palette kind 64 can be chosen at 8 bits but not at 4 or 24.
TEST_F(ParameterDialogsTest, ColourResolutionStartsFromThePicturesDepth) {
    struct Case {
        int pictureBits;
        int bits, palette, dither;
        bool netscapeEnabled, ditherEnabled;
    };
    for (const Case& c : {Case{24, 24, 4, 0, false, false}, Case{8, 8, 1, 1, true, true},
                          Case{4, 4, 1, 1, false, true}, Case{2, 24, 4, 0, false, false}}) {
        ColorRes dialog(main.get(), c.pictureBits);
        EXPECT_EQ(dialog.GetBits(), c.bits) << c.pictureBits;
        EXPECT_EQ(dialog.GetPalette(), c.palette) << c.pictureBits;
        EXPECT_EQ(dialog.GetDither(), c.dither) << c.pictureBits;
        EXPECT_EQ(dialog.PaletteKind->button(64)->isEnabled(), c.netscapeEnabled) << c.pictureBits;
        EXPECT_EQ(dialog.Dithering->button(3)->isEnabled(), c.ditherEnabled) << c.pictureBits;
        EXPECT_EQ(dialog.ColorOrder->button(0)->isEnabled(), !c.ditherEnabled) << c.pictureBits;
    }
    // Palette kind 64 is not kept at 1 bit, so the choice falls back to 1. Going on to 24 bits
    // sets the palette to 4 but keeps the dithering of 1 from the start.
    ColorRes eight(main.get(), 8);
    eight.PaletteKind->button(64)->click();
    eight.Bits->button(1)->click();
    EXPECT_EQ(eight.GetPalette(), 1);
    eight.Bits->button(24)->click();
    EXPECT_EQ(eight.GetDither(), 1);
    EXPECT_EQ(eight.GetPalette(), 4);
    // The other way round, from 24 to 8 bits, dithering becomes available but stays at 0, unlike
    // in a dialog that starts at 8 bits and preselects 1. The palette does change, to 1.
    ColorRes deep(main.get(), 24);
    deep.Bits->button(8)->click();
    EXPECT_TRUE(deep.Dithering->button(0)->isEnabled());
    EXPECT_EQ(deep.GetDither(), 0);
    EXPECT_EQ(deep.GetPalette(), 1);
    // The getters above report the current choice at any time, while GetResults stays empty until
    // OK.
    EXPECT_FALSE(deep.GetResults());
    deep.OK_Click();
    const std::optional<ColorRes::Values> chosen = deep.GetResults();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->bits, 8);
    EXPECT_EQ(chosen->palette, 1);
    EXPECT_EQ(chosen->dither, platform::kDitherNone);
}
