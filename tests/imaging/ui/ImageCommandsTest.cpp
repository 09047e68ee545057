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
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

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

// A picture without symmetry and with a different colour in every pixel, so that every flip,
// turn and colour operation changes it.
platform::Picture Uneven(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.setPixel(x, y, qRgb(40 * x + 5, 60 * y + 5, 20 * (x + y) + 30 * (x % 2)));
        }
    }
    return platform::Picture(image, 24);
}

// The shown items of a menu and of its submenus, by name.
QStringList ItemsOf(const QMenu& menu) {
    QStringList items;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible()) {
            continue;
        }
        if (const QMenu* submenu = action->menu()) {
            items << ItemsOf(*submenu);
        } else {
            items << action->objectName();
        }
    }
    return items;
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

// Every image item of the Color and Edit menus reaches its own command: one that works at once
// changes the picture; one that asks first asks its own question (a parameter dialog's title,
// the colour dialog's title, the colour count's message), and Cancel there leaves the picture.
TEST_F(ImageCommandsTest, EveryColorAndEditItemReachesItsCommand) {
    enum Asks {
        Nothing, // the picture changes
        Dialog,  // a parameter dialog of this title, cancelled
        Service, // the colour dialog of this title, cancelled, or this message
    };
    struct Case {
        const char* item;
        Asks asks;
        const char* question = nullptr;
        const char* first = nullptr; // an item chosen before, in the same window
    };
    const Case cases[] = {
        {"menuCHalfview", Dialog, "ﾊｰﾌﾄｰﾝ(表示用)"},
        {"menuCHalfprint", Dialog, "ﾊｰﾌﾄｰﾝ(印刷用)"},
        {"menuCGrayscale", Nothing},
        {"menuCResolusion", Dialog, "ｶﾗｰ階層"},
        {"menuCInvert", Nothing},
        {"menuCBringhtness", Dialog, "輝度"},
        {"menuCContrast", Dialog, "ｺﾝﾄﾗｽﾄ"},
        {"menuCHistContrast", Dialog, "ﾋｽﾄｸﾞﾗﾑｺﾝﾄﾗｽﾄ"},
        {"menuCHeu", Dialog, "色相"},
        {"menuCSaturation", Dialog, "彩度"},
        {"menuCContAve", Nothing},
        {"menuCStrech", Nothing},
        {"menuCGamma", Dialog, "ｶﾞﾝﾏ補正"},
        {"menuCDetect", Dialog, "輝度の範囲"},
        {"menuCFill", Service, "塗り潰しの色"},
        {"menuCCout", Service, " 24色 がこのﾋﾞｯﾄﾏｯﾌﾟに使用されています。"},
        {"menuPosterize", Dialog, "ﾎﾟｽﾀﾗｲｽﾞ"},
        {"menuCMosaic", Dialog, "ﾓｻﾞｲｸ"},
        {"menuCAverage", Dialog, "平均化"},
        {"menuCMedian", Dialog, "ﾒｼﾞｱﾝ"},
        {"menuCSharpnes", Dialog, "ｼｬｰﾌﾟﾈｽ"},
        {"menuCAddnoise", Dialog, "ﾉｲｽﾞ"},
        {"menuCEmboss", Dialog, "ｴﾝﾎﾞｽ"},
        {"menuCUnderlay", Dialog, "ｱﾝﾀﾞｰﾚｲ ｲﾒｰｼﾞ"},
        {"menuCEnhancp", Nothing},
        {"menuEUndo2", Nothing, nullptr, "menuCInvert"},
        {"menuEUpdown", Nothing},
        {"menuERightLeft", Nothing},
        {"menuEScurue1", Nothing},
        {"menuEScurue2", Nothing},
        {"menuEScurue3", Nothing},
        {"menuEScurue4", Dialog, "回転"},
        {"menuEResize", Dialog, "ﾘｻｲｽﾞ"},
        {"menuEMask", Nothing},
    };
    const QString file = WriteImage(QStringLiteral("uneven.bmp"), Uneven(6, 4));
    Viewer* uneven = Open(file);
    const QMenuBar& bar = *main->menuBar();
    QStringList menuItems = ItemsOf(*bar.findChild<QMenu*>(QStringLiteral("menuColor"))) +
                            ItemsOf(*bar.findChild<QMenu*>(QStringLiteral("menuEdit")));
    QStringList tableItems;
    for (const Case& c : cases) {
        tableItems << QString::fromLatin1(c.item);
    }
    menuItems.sort();
    tableItems.sort();
    EXPECT_EQ(menuItems, tableItems) << "one case for each item an image window shows";

    for (const Case& c : cases) {
        ASSERT_EQ(uneven->LoadPicture(file), platform::kImagingOk);
        if (c.first) {
            Trigger(c.first);
        }
        const QImage before = uneven->Lead_view->Bitmap().pixels();
        QStringList asked;
        if (c.asks == Dialog) {
            steps.push_back([&asked](QDialog& dialog) {
                asked << dialog.windowTitle();
                for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                    if (button->text() == QStringLiteral("ｷｬﾝｾﾙ")) {
                        button->click();
                    }
                }
            });
        }
        dialogs->ClearShown();
        Trigger(c.item);
        for (const auto& shown : dialogs->shown()) {
            asked << shown.text;
        }
        if (c.asks != Nothing) {
            EXPECT_EQ(asked, QStringList{QString::fromUtf8(c.question)}) << c.item;
            EXPECT_EQ(uneven->Lead_view->Bitmap().pixels(), before) << c.item;
        } else {
            EXPECT_TRUE(asked.isEmpty()) << c.item;
            EXPECT_NE(uneven->Lead_view->Bitmap().pixels(), before) << c.item;
        }
        EXPECT_TRUE(steps.empty()) << c.item << " asked nothing";
        steps.clear();
    }
}
