/*
 * Drives the save options dialog through its widgets and click handlers and checks what it hands
 * back. InitTheForm must come first, since it sets the starting row and the multipage flag. After
 * that Selection() shows the state of the controls at that moment, while the choice in
 * GetOptions() appears once OK_Click has accepted them. The last tests go through AskSaveOptions
 * instead, where a handler queued with Then works the dialog while the call is running.
 */
#include "imaging/ui/SaveOpts.h"
#include "ImagingFixture.h"
#include "imaging/ui/Resize.h"
#include "support/ArrangedModel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

using namespace imaging;
using namespace imaging::test;

namespace {

class SaveOptsTest : public ImagingFixture {
protected:
    // The base fixture is set up first because the format names are arranged in its session. A
    // name's index is the row the tests select, so JFIF is 2, JTIF 3 and TIF 4; reordering the
    // names would break those numbers.
    void SetUp() override {
        ImagingFixture::SetUp();
        const char* names[] = {"Windows Bitmap",    "OS/2 Bitmap", "JFIF", "JTIF", "TIF",
                               "Windows Meta file", "Pelmora"};
        for (int i = 0; i < 7; ++i) {
            Arrange(session).FileTypes.SaveFormatNames[i] = QString::fromLatin1(names[i]);
        }
        EXPECT_EQ(picture.CreateBlankBitmap(640, 480, 24), platform::kImagingOk);
    }

    // Dialogs receive its address. They are locals of the test bodies, so they are gone before the
    // fixture and this member are destroyed.
    platform::ImageControl picture;
};

} // namespace

TEST_F(SaveOptsTest, FixedTifWithAKeptMultipageFlag) {
    SaveOpts dialog(session, main.get(), &picture);
    // Passing a row instead of kChooseSaveFormat fixes the format: the list is disabled, and the
    // kept flag arrives as a ticked multipage box.
    dialog.InitTheForm(4, true);
    EXPECT_FALSE(dialog.Format->isEnabled());
    EXPECT_EQ(dialog.Flavors->currentText(), QStringLiteral("Uncompressed"));
    // The ids in the button group are the bit depths themselves, so button(32) is the 32 bit
    // button.
    EXPECT_FALSE(dialog.Bit->button(32)->isEnabled());
    EXPECT_TRUE(dialog.Bit->button(16)->isEnabled());
    EXPECT_TRUE(dialog.MultipageCheck->isEnabled());
    EXPECT_TRUE(dialog.MultipageCheck->isChecked());
    dialog.OK_Click();
    const frame::SaveOptionsAnswer answer = dialog.GetOptions();
    EXPECT_EQ(answer.saveIndex, 4);
    EXPECT_TRUE(answer.multipage);
    // ASSERT leaves the test on an empty optional, which the lines below would otherwise
    // dereference.
    ASSERT_TRUE(answer.choice);
    // The format number is not the row: row 4 uncompressed gives 3, as row 0 gives 6 in the next
    // test.
    EXPECT_EQ(answer.choice->format, 3);
    EXPECT_EQ(answer.choice->bitsToSave, 24);
    EXPECT_TRUE(answer.choice->multipage);
    EXPECT_EQ(answer.choice->qFactor, 0);
    EXPECT_FALSE(answer.choice->stamp);
}

TEST_F(SaveOptsTest, UserChoosesTheFormatAndJpegKeepsThePreviousDepth) {
    SaveOpts dialog(session, main.get(), &picture);
    dialog.InitTheForm(frame::kChooseSaveFormat, false);
    EXPECT_EQ(dialog.GetOptions().saveIndex, 0);
    EXPECT_TRUE(dialog.Format->isEnabled());
    EXPECT_EQ(dialog.Selection().bitsToSave, 24);
    EXPECT_EQ(dialog.Selection().format, 6);
    dialog.Format->setCurrentRow(1);
    // Moving to the OS/2 row lowers the depth from 24 to 8. This 8 is what the JTIF row must then
    // carry over.
    EXPECT_EQ(dialog.Selection().bitsToSave, 8);
    EXPECT_FALSE(dialog.Bit->button(16)->isEnabled());
    dialog.Format->setCurrentRow(3);
    EXPECT_EQ(dialog.Selection().bitsToSave, 8); // JTIF selects no depth of its own
    EXPECT_FALSE(dialog.SaveStampCheck->isEnabled());
    dialog.Format->setCurrentRow(6);
    EXPECT_EQ(dialog.Selection().format, 0); // an empty row names no format
}

TEST_F(SaveOptsTest, JfifWithQualityAndStamp) {
    SaveOpts dialog(session, main.get(), &picture);
    dialog.InitTheForm(2, false);
    EXPECT_EQ(dialog.Selection().bitsToSave, 0); // the disabled 1 bit stays selected
    EXPECT_EQ(dialog.CustomQBox->text(), QStringLiteral("20"));
    // The second flavor of row 2 is part of the expected format number 23 below.
    dialog.Flavors->setCurrentIndex(1);
    dialog.CustomQBox->setText(QStringLiteral("75"));
    // Without this click the depth would still be the 0 seen above.
    dialog.Bit->button(24)->click();
    dialog.SaveStampCheck->setChecked(true);
    // The answer is queued before OK_Click because the size question opens inside that call. Each
    // OK_Click that reaches the question needs an answer of its own.
    Then<Resize>([](Resize& size) {
        EXPECT_EQ(size.windowTitle(), QStringLiteral("ｽﾀﾝﾌﾟｲﾒｰｼﾞの寸法"));
        size.Cancel_Click();
    });
    dialog.OK_Click();
    EXPECT_FALSE(dialog.GetOptions().choice); // the size question was cancelled: the dialog stays
    Then<Resize>([](Resize& size) { size.OK_Click(); });
    dialog.OK_Click();
    const std::optional<frame::SaveOptionsChoice> choice = dialog.GetOptions().choice;
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->format, 23);
    EXPECT_EQ(choice->qFactor, 75);
    EXPECT_EQ(choice->bitsToSave, 24);
    ASSERT_TRUE(choice->stamp);
    // The size window was accepted unedited, so 64 by 64 at 24 bits are the values it opened with.
    EXPECT_EQ(choice->stamp->width, 64);
    EXPECT_EQ(choice->stamp->height, 64);
    EXPECT_EQ(choice->stamp->bits, 24);
}

TEST_F(SaveOptsTest, QualityMustBeANumberFromTwoTo255) {
    SaveOpts dialog(session, main.get(), &picture);
    dialog.InitTheForm(3, false);
    // The nearest values outside the range on either side. Both are refused without a message,
    // which the empty dialog list after the loop confirms; text that is no number does bring one.
    for (const char* quality : {"1", "256"}) {
        dialog.CustomQBox->setText(QString::fromLatin1(quality));
        dialog.OK_Click();
        EXPECT_FALSE(dialog.GetOptions().choice);
    }
    EXPECT_TRUE(dialogs->shown().empty());
    dialog.CustomQBox->setText(QStringLiteral("ab"));
    dialog.OK_Click();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("ｲﾒｰｼﾞ品質の値を設定してください。"));
    dialog.Cancel_Click();
    EXPECT_FALSE(dialog.GetOptions().choice);
    EXPECT_EQ(dialog.Selection().qFactor, 0);
}

TEST_F(SaveOptsTest, CallersProtocolSetsAndClearsTheSizeSource) {
    Then<SaveOpts>([this](SaveOpts& dialog) {
        // Checked while the dialog is open, because AskSaveOptions has cleared the pointer again
        // by the time it returns.
        EXPECT_EQ(Imaging(session).ResizeSource, &picture);
        dialog.Format->setCurrentRow(4);
        dialog.MultipageCheck->setChecked(true);
        dialog.OK_Click();
    });
    const frame::SaveOptionsAnswer answer =
        AskSaveOptions(session, {frame::kChooseSaveFormat, false, &picture});
    EXPECT_EQ(answer.saveIndex, 4);
    EXPECT_TRUE(answer.multipage);
    ASSERT_TRUE(answer.choice);
    EXPECT_EQ(answer.choice->format, 3);
    EXPECT_TRUE(answer.choice->multipage);
    EXPECT_EQ(Imaging(session).ResizeSource, nullptr);
}

// Cancel gives no choice to write with, but the row and the multipage box as the user left them,
// which the next opening starts from.
TEST_F(SaveOptsTest, CancelStillAnswersWithTheRowAndTheMultipageBox) {
    Then<SaveOpts>([](SaveOpts& dialog) {
        dialog.Format->setCurrentRow(4);
        dialog.MultipageCheck->setChecked(true);
        dialog.Cancel_Click();
    });
    const frame::SaveOptionsAnswer answer =
        AskSaveOptions(session, {frame::kChooseSaveFormat, false, &picture});
    EXPECT_FALSE(answer.choice);
    EXPECT_EQ(answer.saveIndex, 4);
    EXPECT_TRUE(answer.multipage);
}
