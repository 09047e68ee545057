#include "ImagingFixture.h"
#include "imaging/ui/ColorRes.h"
#include "imaging/ui/GetFilter.h"
#include "imaging/ui/GetValue.h"
#include "imaging/ui/Resize.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

using namespace imaging;
using namespace imaging::test;

namespace {

platform::Picture Stripes(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.setPixel(x, y, x < w / 2 ? qRgb(250, 20, 20) : qRgb(20, 20, 250));
        }
    }
    return platform::Picture(image, 24);
}

class ImageCommandsTest : public ImagingFixture {
protected:
    void SetUp() override {
        ImagingFixture::SetUp();
        original = Stripes(6, 4);
        viewer = Open(WriteImage(QStringLiteral("a.bmp"), original));
    }
    const QImage& Shown() const { return viewer->Lead_view->Bitmap().pixels(); }
    // The value dialog answers with `value` (or Cancel when empty).
    void AnswerValue(std::optional<int> value, const char* expectedTitle = nullptr) {
        Then<GetValue>([value, expectedTitle](GetValue& d) {
            if (expectedTitle) {
                EXPECT_EQ(d.windowTitle(), QString::fromUtf8(expectedTitle));
            }
            if (!value) {
                d.Cancel_Click();
                return;
            }
            d.GetValueBox->setText(QString::number(*value));
            d.OK_Click();
        });
    }
    void AnswerChoice(std::optional<int> index) {
        Then<GetFilter>([index](GetFilter& d) { index ? d.FilterBox_DblClick(*index) : d.Cancel_Click(); });
    }

    platform::Picture original;
    Viewer* viewer = nullptr;
};

} // namespace

TEST_F(ImageCommandsTest, CommandTakesTheUndoCopyAndUndoRestoresOneLevel) {
    EXPECT_FALSE(UndoEnabled());
    Trigger("menuERightLeft");
    const QImage mirrored = Shown().copy();
    EXPECT_NE(mirrored, original.pixels());
    EXPECT_TRUE(viewer->Document().IsModified());
    EXPECT_TRUE(UndoEnabled());
    Trigger("menuERightLeft");
    EXPECT_EQ(Shown(), original.pixels());
    Trigger("menuEUndo2");
    EXPECT_EQ(Shown(), mirrored);
    EXPECT_TRUE(viewer->Document().IsModified()) << "the mirrored picture is not the file's";
    EXPECT_FALSE(UndoEnabled());
}

// A cancelled dialog changes no picture: the undo copy is the picture as it is, and the window
// is as modified as before.
TEST_F(ImageCommandsTest, CancelledDialogStillReplacesTheUndoCopy) {
    AnswerValue(std::nullopt, "輝度");
    Trigger("menuCBringhtness");
    EXPECT_FALSE(viewer->Document().IsModified());
    EXPECT_EQ(viewer->Document().UndoCopy().pixels(), original.pixels());
    Trigger("menuCInvert");
    AnswerValue(std::nullopt, "輝度");
    Trigger("menuCBringhtness");
    EXPECT_TRUE(viewer->Document().IsModified());
    const QImage inverted = Shown().copy();
    EXPECT_EQ(viewer->Document().UndoCopy().pixels(), inverted);
    Trigger("menuEUndo2");
    EXPECT_EQ(Shown(), inverted);
    EXPECT_TRUE(viewer->Document().IsModified());
}

TEST_F(ImageCommandsTest, ValueCommandsPassTheScaledValue) {
    AnswerValue(100, "輝度");
    Trigger("menuCBringhtness"); // Intensity(1000): white
    EXPECT_EQ(Shown().pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    AnswerValue(std::nullopt, "ﾊｰﾌﾄｰﾝ(表示用)");
    Trigger("menuCHalfview");
    AnswerValue(2, "ﾓｻﾞｲｸ");
    Trigger("menuCMosaic");
    EXPECT_TRUE(UndoEnabled());
}

TEST_F(ImageCommandsTest, MaskMakesAGreyPictureAndColourCountChangesNothing) {
    Trigger("menuCCout");
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral(" 2色 がこのﾋﾞｯﾄﾏｯﾌﾟに使用されています。"));
    EXPECT_FALSE(viewer->Document().IsModified());
    EXPECT_FALSE(viewer->Document().HasUndoCopy());
    EXPECT_FALSE(UndoEnabled());

    Trigger("menuEMask");
    EXPECT_EQ(viewer->Lead_view->BitmapBits(), 8);
    EXPECT_TRUE(viewer->Lead_view->IsGray());
    const QRgb c = Shown().pixel(5, 0);
    EXPECT_EQ(qRed(c), qBlue(c));
    EXPECT_LT(qRed(c), 10); // 31 darkening steps leave little but black
}

TEST_F(ImageCommandsTest, EmbossCancelledInTheSecondDialogChangesNothing) {
    AnswerChoice(2);
    AnswerValue(std::nullopt, "ｴｯｼﾞの高さ");
    Trigger("menuCEmboss");
    EXPECT_EQ(Shown(), original.pixels());
    EXPECT_FALSE(UndoEnabled());
    AnswerChoice(6);
    AnswerValue(50);
    Trigger("menuCEmboss");
    EXPECT_NE(Shown(), original.pixels());
}

TEST_F(ImageCommandsTest, UnderlayWithOneWindowUsesACopyOfItselfAndKeepsItActive) {
    Then<GetFilter>([this](GetFilter& d) {
        EXPECT_EQ(d.FilterBox->count(), 1);
        EXPECT_EQ(d.FilterBox->item(0)->text(), viewer->windowTitle());
        d.OK_Click();
    });
    AnswerChoice(1);
    Trigger("menuCUnderlay");
    EXPECT_EQ(session.ActiveDocumentWindow(), viewer);
    EXPECT_EQ(Shown().pixel(0, 0) & 0xFFFFFF, qRgb(245, 2, 2) & 0xFFFFFF); // each channel times itself
}

TEST_F(ImageCommandsTest, ColourResolutionAndIntensityRangeUseTheirDialogs) {
    Then<ColorRes>([](ColorRes& d) {
        d.Bits->button(1)->click();
        d.OK_Click();
    });
    Trigger("menuCResolusion");
    EXPECT_EQ(viewer->Lead_view->BitmapBits(), 1);

    Then<Resize>([this](Resize& d) {
        EXPECT_EQ(Imaging(session).ResizeSource, viewer->Lead_view);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("輝度の範囲"));
        d.Cancel_Click();
    });
    Trigger("menuCDetect");
    EXPECT_EQ(Imaging(session).ResizeSource, nullptr);
}

TEST_F(ImageCommandsTest, ResizeCancelledStillEnablesUndoAndOkResizesTheWindow) {
    Then<Resize>([](Resize& d) { d.Cancel_Click(); });
    Trigger("menuEResize");
    EXPECT_EQ(Shown(), original.pixels());
    EXPECT_TRUE(UndoEnabled());
    Then<Resize>([](Resize& d) {
        d.AspectRatioBox->setChecked(false);
        d.Value1Box->setText(QStringLiteral("12"));
        d.Value2Box->setText(QStringLiteral("2"));
        d.OK_Click();
    });
    Trigger("menuEResize");
    EXPECT_EQ(viewer->Lead_view->Bitmap().Width(), 12);
    EXPECT_EQ(viewer->size(), QSize(12, 2));
}

TEST_F(ImageCommandsTest, FreeRotationPassesTenthsAndTheGrowFlag) {
    Then<GetValue>([](GetValue& d) {
        d.GetValueBox->setText(QStringLiteral("900"));
        d.OK_Click();
    });
    Trigger("menuEScurue4");
    EXPECT_EQ(viewer->Lead_view->Bitmap().Width(), 4);
    EXPECT_EQ(viewer->Lead_view->Bitmap().Height(), 6);
    Then<GetValue>([](GetValue& d) {
        d.GetValueBox->setText(QStringLiteral("450"));
        d.Resize_Horz->setChecked(false);
        d.OK_Click();
    });
    Trigger("menuEScurue4");
    EXPECT_EQ(viewer->Lead_view->Bitmap().Width(), 4); // the size stays without the grow flag
}

TEST_F(ImageCommandsTest, FillCancelledEndsSilently) {
    Trigger("menuCFill"); // the scripted colour dialog cancels
    EXPECT_EQ(Shown(), original.pixels());
    EXPECT_FALSE(UndoEnabled());
    dialogs->Queue(QColor(Qt::green));
    Trigger("menuCFill");
    EXPECT_EQ(Shown().pixel(0, 0) & 0xFFFFFF, 0x00FF00u);
    ASSERT_EQ(dialogs->shown().back().kind, QStringLiteral("color"));
    EXPECT_EQ(dialogs->shown().back().text, QStringLiteral("塗り潰しの色"));
    EXPECT_FALSE(dialogs->shown().back().customColours);
}
