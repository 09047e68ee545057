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
    void SetUp() override {
        ImagingFixture::SetUp();
        const char* names[] = {"Windows Bitmap",    "OS/2 Bitmap", "JFIF", "JTIF", "TIF",
                               "Windows Meta file", "Pelmora"};
        for (int i = 0; i < 7; ++i) {
            Arrange(session).FileTypes.SaveFormatNames[i] = QString::fromLatin1(names[i]);
        }
        EXPECT_EQ(picture.CreateBlankBitmap(640, 480, 24), platform::kImagingOk);
    }

    struct Options {
        int16_t go = 7, saveIdx = 7, format = 99, bits = 7, quality = 7, multipage = 7, stamp = 7;
    };
    Options Read(const SaveOpts& dialog) const {
        Options o;
        dialog.GetOptions(o.go, o.saveIdx, o.format, o.bits, o.quality, o.multipage, o.stamp);
        return o;
    }

    platform::ImageControl picture;
};

} // namespace

TEST_F(SaveOptsTest, FixedTifWithAKeptMultipageFlag) {
    SaveOpts dialog(session, main.get(), &picture);
    int16_t index = 4, multipage = -1;
    dialog.InitTheForm(index, multipage);
    EXPECT_FALSE(dialog.Format->isEnabled());
    EXPECT_EQ(dialog.Flavors->currentText(), QStringLiteral("Uncompressed"));
    EXPECT_FALSE(dialog.Bit->button(32)->isEnabled());
    EXPECT_TRUE(dialog.Bit->button(16)->isEnabled());
    EXPECT_TRUE(dialog.MultipageCheck->isEnabled());
    EXPECT_TRUE(dialog.MultipageCheck->isChecked());
    dialog.OK_Click();
    const Options o = Read(dialog);
    EXPECT_EQ(o.go, -1);
    EXPECT_EQ(o.format, 3);
    EXPECT_EQ(o.bits, 24);
    EXPECT_EQ(o.multipage, -1);
    EXPECT_EQ(o.quality, 0);
    EXPECT_EQ(o.stamp, 0);
}

TEST_F(SaveOptsTest, UserChoosesTheFormatAndJpegKeepsThePreviousDepth) {
    SaveOpts dialog(session, main.get(), &picture);
    int16_t index = frame::kChooseSaveFormat, multipage = 0;
    dialog.InitTheForm(index, multipage);
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(dialog.Format->isEnabled());
    EXPECT_EQ(Read(dialog).bits, 24);
    EXPECT_EQ(Read(dialog).format, 6);
    dialog.Format->setCurrentRow(1);
    EXPECT_EQ(Read(dialog).bits, 8);
    EXPECT_FALSE(dialog.Bit->button(16)->isEnabled());
    dialog.Format->setCurrentRow(3);
    EXPECT_EQ(Read(dialog).bits, 8); // JTIF selects no depth of its own
    EXPECT_FALSE(dialog.SaveStampCheck->isEnabled());
    dialog.Format->setCurrentRow(6);
    EXPECT_EQ(Read(dialog).format, 99); // an empty row leaves the caller's code
}

TEST_F(SaveOptsTest, JfifWithQualityAndStamp) {
    SaveOpts dialog(session, main.get(), &picture);
    int16_t index = 2, multipage = 0;
    dialog.InitTheForm(index, multipage);
    EXPECT_EQ(Read(dialog).bits, 0); // the disabled 1 bit stays selected
    EXPECT_EQ(dialog.CustomQBox->text(), QStringLiteral("20"));
    dialog.Flavors->setCurrentIndex(1);
    dialog.CustomQBox->setText(QStringLiteral("75"));
    dialog.Bit->button(24)->click();
    dialog.SaveStampCheck->setChecked(true);
    Then<Resize>([](Resize& size) {
        EXPECT_EQ(size.windowTitle(), QStringLiteral("ｽﾀﾝﾌﾟｲﾒｰｼﾞの寸法"));
        size.Cancel_Click();
    });
    dialog.OK_Click();
    EXPECT_EQ(Read(dialog).go, 0); // the size question was cancelled: the dialog stays
    Then<Resize>([](Resize& size) { size.OK_Click(); });
    dialog.OK_Click();
    const Options o = Read(dialog);
    EXPECT_EQ(o.go, -1);
    EXPECT_EQ(o.format, 23);
    EXPECT_EQ(o.quality, 75);
    EXPECT_EQ(o.bits, 24);
    EXPECT_EQ(o.stamp, -1);
    int16_t w = 0, h = 0, bits = 0;
    dialog.GetStampOptions(w, h, bits);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 64);
    EXPECT_EQ(bits, 24);
}

TEST_F(SaveOptsTest, QualityMustBeANumberFromTwoTo255) {
    SaveOpts dialog(session, main.get(), &picture);
    int16_t index = 3, multipage = 0;
    dialog.InitTheForm(index, multipage);
    for (const char* quality : {"1", "256"}) {
        dialog.CustomQBox->setText(QString::fromLatin1(quality));
        dialog.OK_Click();
        EXPECT_EQ(Read(dialog).go, 0);
    }
    EXPECT_TRUE(dialogs->shown().empty());
    dialog.CustomQBox->setText(QStringLiteral("ab"));
    dialog.OK_Click();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("ｲﾒｰｼﾞ品質の値を設定してください。"));
    dialog.Cancel_Click();
    EXPECT_EQ(Read(dialog).go, 0);
    EXPECT_EQ(Read(dialog).quality, 0);
}

TEST_F(SaveOptsTest, CallersProtocolSetsAndClearsTheSizeSource) {
    Then<SaveOpts>([this](SaveOpts& dialog) {
        EXPECT_EQ(Imaging(session).ResizeSource, &picture);
        dialog.Format->setCurrentRow(4);
        dialog.MultipageCheck->setChecked(true);
        dialog.OK_Click();
    });
    const frame::SaveOptionsChoice choice =
        AskSaveOptions(session, {frame::kChooseSaveFormat, false, &picture});
    EXPECT_TRUE(choice.go);
    EXPECT_EQ(choice.saveIndex, 4);
    EXPECT_EQ(choice.format, 3);
    EXPECT_TRUE(choice.multipage);
    EXPECT_EQ(Imaging(session).ResizeSource, nullptr);
}
