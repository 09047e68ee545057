/*
 * Drives the image commands through the main window's menu, the way a user would, and compares the
 * picture that the image window then shows with an expected one. A test first queues its answers
 * to the parameter dialogs. Triggering a menu item then runs the command, and each dialog that
 * opens takes the next answer from the front of the queue, so answers have to be queued before the
 * trigger and in the order the dialogs appear. Colour dialogs and messages go through the scripted
 * dialog service instead, which records what was shown. The last test walks a table with one case
 * per menu item and checks each against a direct call of the picture function behind it.
 */
#include "ImagingFixture.h"
#include "imaging/ui/ColorRes.h"
#include "imaging/ui/GetFilter.h"
#include "imaging/ui/GetValue.h"
#include "imaging/ui/Resize.h"
#include "platform/picture/ColorOps.h"
#include "platform/picture/ColorRes.h"
#include "platform/picture/Combine.h"
#include "platform/picture/Filters.h"
#include "platform/picture/Mirror.h"
#include "platform/picture/Resample.h"
#include "platform/picture/Rotate.h"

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

// Left half red, right half blue, so a 6 x 4 picture has columns 0 to 2 in (250, 20, 20) and 3 to
// 5 in (20, 20, 250). Left and right differ, so mirroring shows. The rows are all alike, so an
// upside-down flip would not, which is why the table test uses Uneven.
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
            // Red tells the column and green the row, so no two pixels share a colour and a 6 x 4
            // picture has exactly 24. The largest values at that size are 205, 185 and 190. A
            // width above 7 or a height above 5 would run past 255 and spill into the neighbouring
            // channel.
            image.setPixel(x, y, qRgb(40 * x + 5, 60 * y + 5, 20 * (x + y) + 30 * (x % 2)));
        }
    }
    return platform::Picture(image, 24);
}

// The shown items of a menu and of its submenus, by name.
QStringList ItemsOf(const QMenu& menu) {
    QStringList items;
    for (QAction* action : menu.actions()) {
        // Separators carry no command, and a hidden submenu is skipped here with everything inside
        // it.
        if (action->isSeparator() || !action->isVisible()) {
            continue;
        }
        // A submenu adds its items but not its own name, since choosing it runs no command.
        if (const QMenu* submenu = action->menu()) {
            items << ItemsOf(*submenu);
        } else {
            items << action->objectName();
        }
    }
    return items;
}

// Each test starts with one window open on a 6 x 4 striped picture that has just been loaded from
// a file. The tests compare against the in-memory picture in `original`, which relies on the
// 24-bit bitmap file giving back the same pixels.
class ImageCommandsTest : public ImagingFixture {
protected:
    void SetUp() override {
        // The base class creates the main window and the dialog service, and Open needs both.
        ImagingFixture::SetUp();
        original = Stripes(6, 4);
        viewer = Open(WriteImage(QStringLiteral("a.bmp"), original));
    }
    // A reference to the pixels the window holds at the moment. A test that wants to compare
    // across a later command has to take a copy() first.
    const QImage& Shown() const { return viewer->Lead_view->Bitmap().pixels(); }
    // The value dialog answers with `value` (or Cancel when empty).
    void AnswerValue(std::optional<int> value, const char* expectedTitle = nullptr) {
        // The step runs later, inside Trigger, so it captures the value and the title pointer by
        // copy. The title has to outlive the call, as a string literal does.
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
        // Double-clicking a line chooses and accepts it in one go, so no OK is needed.
        Then<GetFilter>([index](GetFilter& d) { index ? d.FilterBox_DblClick(*index) : d.Cancel_Click(); });
    }

    // Holds what was written to the file and is not changed by any command, so it serves as the
    // reference for "nothing happened".
    platform::Picture original;
    Viewer* viewer = nullptr;
};

} // namespace

// Undo is one level deep: each command overwrites the copy that the previous one took, and using
// the copy disables the menu item again.
TEST_F(ImageCommandsTest, CommandTakesTheUndoCopyAndUndoRestoresOneLevel) {
    EXPECT_FALSE(UndoEnabled());
    Trigger("menuERightLeft");
    const QImage mirrored = Shown().copy();
    EXPECT_NE(mirrored, original.pixels());
    EXPECT_TRUE(viewer->Document().IsModified());
    EXPECT_TRUE(UndoEnabled());
    // Mirroring twice gives the original picture back, but the undo copy is now the once-mirrored
    // picture. The undo below therefore has to show `mirrored` and not the original, which proves
    // that the second command replaced the copy.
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
    // The copy is taken although the dialog is cancelled, so it equals the untouched picture and
    // the document stays unmodified.
    AnswerValue(std::nullopt, "輝度");
    Trigger("menuCBringhtness");
    EXPECT_FALSE(viewer->Document().IsModified());
    EXPECT_EQ(viewer->Document().UndoCopy().pixels(), original.pixels());
    // Inverting leaves the original as the undo copy. The cancelled dialog that follows replaces
    // it with the inverted picture, so undo afterwards changes nothing visible and the original
    // can no longer be reached.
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

// The number typed in a dialog is not always the number the picture function takes: brightness 100
// arrives as 1000. Starting from red (250, 20, 20), only a strong enough value lifts all three
// channels to 255. The mask drops the alpha byte before comparing.
TEST_F(ImageCommandsTest, ValueCommandsPassTheScaledValue) {
    AnswerValue(100, "輝度");
    Trigger("menuCBringhtness"); // Intensity(1000): white
    EXPECT_EQ(Shown().pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    AnswerValue(std::nullopt, "ﾊｰﾌﾄｰﾝ(表示用)");
    Trigger("menuCHalfview");
    // The third item in a row checks that a cancelled dialog in between does not disturb the next
    // command, whose title is checked as well.
    AnswerValue(2, "ﾓｻﾞｲｸ");
    Trigger("menuCMosaic");
    EXPECT_TRUE(UndoEnabled());
}

// Counting colours only reports: it sets no modified mark and, unlike a cancelled value dialog,
// takes no undo copy. The striped picture has two colours, hence the 2 in the message.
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
    // A pixel of the blue stripe, where red and blue were 20 and 250. Equal channels now show that
    // the colour is gone and not merely darkened.
    const QRgb c = Shown().pixel(5, 0);
    EXPECT_EQ(qRed(c), qBlue(c));
    EXPECT_LT(qRed(c), 10); // 31 darkening steps leave little but black
}

// Emboss asks twice, first for the direction and then for the edge height. Giving up at the second
// question leaves undo disabled, in contrast to a cancelled brightness or resize dialog, which
// still takes the copy.
TEST_F(ImageCommandsTest, EmbossCancelledInTheSecondDialogChangesNothing) {
    AnswerChoice(2);
    AnswerValue(std::nullopt, "ｴｯｼﾞの高さ");
    Trigger("menuCEmboss");
    EXPECT_EQ(Shown(), original.pixels());
    EXPECT_FALSE(UndoEnabled());
    // The same item answered in full has to change the picture, so the check above cannot pass
    // just because the command does nothing.
    AnswerChoice(6);
    AnswerValue(50);
    Trigger("menuCEmboss");
    EXPECT_NE(Shown(), original.pixels());
}

// The first list offers the pictures of the open windows, here just the window itself, and OK
// takes its preselected first line. The second list asks how to lay the picture under.
TEST_F(ImageCommandsTest, UnderlayWithOneWindowUsesACopyOfItselfAndKeepsItActive) {
    Then<GetFilter>([this](GetFilter& d) {
        EXPECT_EQ(d.FilterBox->count(), 1);
        EXPECT_EQ(d.FilterBox->item(0)->text(), viewer->windowTitle());
        d.OK_Click();
    });
    AnswerChoice(1);
    Trigger("menuCUnderlay");
    EXPECT_EQ(session.ActiveDocumentWindow(), viewer);
    // Multiplying a channel by itself and dividing by 255 gives 250 * 250 / 255 = 245.1, so 245,
    // and 20 * 20 / 255 = 1.6, so 2. qRgb sets the alpha byte, so both sides are masked.
    EXPECT_EQ(Shown().pixel(0, 0) & 0xFFFFFF, qRgb(245, 2, 2) & 0xFFFFFF); // each channel times itself
}

TEST_F(ImageCommandsTest, ColourResolutionAndIntensityRangeUseTheirDialogs) {
    Then<ColorRes>([](ColorRes& d) {
        d.Bits->button(1)->click();
        d.OK_Click();
    });
    Trigger("menuCResolusion");
    EXPECT_EQ(viewer->Lead_view->BitmapBits(), 1);

    // The intensity range reuses the size dialog. The source view has to be checked inside the
    // step, because the session holds it just while the dialog is open and it is null again after
    // the command, even when cancelled.
    Then<Resize>([this](Resize& d) {
        EXPECT_EQ(Imaging(session).ResizeSource, viewer->Lead_view);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("輝度の範囲"));
        d.Cancel_Click();
    });
    Trigger("menuCDetect");
    EXPECT_EQ(Imaging(session).ResizeSource, nullptr);
}

// Resize takes its undo copy before it asks, so Cancel leaves the picture alone but still enables
// undo.
TEST_F(ImageCommandsTest, ResizeCancelledStillEnablesUndoAndOkResizesTheWindow) {
    Then<Resize>([](Resize& d) { d.Cancel_Click(); });
    Trigger("menuEResize");
    EXPECT_EQ(Shown(), original.pixels());
    EXPECT_TRUE(UndoEnabled());
    Then<Resize>([](Resize& d) {
        // The ratio has to be switched off before typing. Otherwise the height of 2 would pull the
        // width of this 6 x 4 picture towards 3 instead of leaving it at 12.
        d.AspectRatioBox->setChecked(false);
        d.Value1Box->setText(QStringLiteral("12"));
        d.Value2Box->setText(QStringLiteral("2"));
        d.OK_Click();
    });
    Trigger("menuEResize");
    EXPECT_EQ(viewer->Lead_view->Bitmap().Width(), 12);
    EXPECT_EQ(viewer->size(), QSize(12, 2));
}

// The box takes tenths of a degree, so 900 is a quarter turn and makes 4 x 6 out of 6 x 4. The
// grow tick box is on by default, and the first answer leaves it so.
TEST_F(ImageCommandsTest, FreeRotationPassesTenthsAndTheGrowFlag) {
    Then<GetValue>([](GetValue& d) {
        d.GetValueBox->setText(QStringLiteral("900"));
        d.OK_Click();
    });
    Trigger("menuEScurue4");
    EXPECT_EQ(viewer->Lead_view->Bitmap().Width(), 4);
    EXPECT_EQ(viewer->Lead_view->Bitmap().Height(), 6);
    // At 45 degrees the corners no longer fit into the old frame. With the box unticked the
    // picture keeps its width of 4 and the corners are cut off.
    Then<GetValue>([](GetValue& d) {
        d.GetValueBox->setText(QStringLiteral("450"));
        d.Resize_Horz->setChecked(false);
        d.OK_Click();
    });
    Trigger("menuEScurue4");
    EXPECT_EQ(viewer->Lead_view->Bitmap().Width(), 4); // the size stays without the grow flag
}

// With no colour queued the scripted service answers as if the user had cancelled, and the command
// then leaves both the picture and undo as they were. Once a colour is queued, the same item fills
// the whole picture with it. The service's record keeps both calls, so the second is read with
// back().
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

// Every image item of the Color and Edit menus reaches its own command: one that asks first asks
// its own question (a parameter dialog's title, the colour dialog's title, the colour count's
// message), and Cancel there leaves the picture; answered, the item leaves the picture that its
// command makes, with the values given, of the picture as it was.
TEST_F(ImageCommandsTest, EveryColorAndEditItemGivesItsOwnCommandsPicture) {
    using namespace platform;
    // One menu item with its expected question, the answers to its dialogs and the direct call
    // that makes the same picture. Where an item opens two dialogs, `question` is the title of the
    // first, because the cancelling pass stops there.
    struct Case {
        const char* item;
        const char* question; // nothing when the item asks none
        std::vector<Step> answers;
        std::function<ImagingError(Picture&)> command;
        const char* first = nullptr; // an item chosen before, in the same window
        QColor colour = {};          // the colour dialog's answer
        bool keepsPicture = false;   // the command only tells something
    };
    // These helpers only build a step. It is queued when its case is run, so a case can be set up
    // long before its dialog exists.
    const auto typed = [](int value) {
        return Answering<GetValue>([value](GetValue& d) {
            d.GetValueBox->setText(QString::number(value));
            d.OK_Click();
        });
    };
    const auto chosen = [](int row) {
        return Answering<GetFilter>([row](GetFilter& d) { d.FilterBox_DblClick(row); });
    };
    // The ratio is switched off first, so that the second number does not change the first one.
    const auto pair = [](int first, int second, bool resample) {
        return Answering<Resize>([=](Resize& d) {
            d.AspectRatioBox->setChecked(false);
            d.Value1Box->setText(QString::number(first));
            d.Value2Box->setText(QString::number(second));
            d.ResampleBox->setChecked(resample);
            d.OK_Click();
        });
    };
    // The depth is clicked first because changing it can reset the palette kind. The class name is
    // written out in full because the platform namespace has a function of the same name.
    const auto depth = Answering<imaging::ColorRes>([](imaging::ColorRes& d) {
        d.Bits->button(4)->click();
        d.PaletteKind->button(2)->click();
        d.Dithering->button(kDitherOrdered)->click();
        d.OK_Click();
    });
    // For items whose result is the loaded picture itself: the colour count, and undo after
    // another command.
    const auto unchanged = [](Picture&) { return kImagingOk; };
    constexpr QRgb kWhite = 0xFFFFFFFFu;
    // The picture in the first window, which stays open and is the one chosen for the underlay.
    // The case below captures it by reference, so it has to live as long as the table.
    const Picture stripes = original;
    // The calls show how each dialog's number is scaled. Brightness, contrast, saturation,
    // sharpness, noise, emboss height and free rotation go up tenfold (20 becomes 200), halftone
    // goes up a hundredfold (30 becomes 3000), and hue, gamma, posterize, mosaic, average and
    // median pass as typed. Comparing with a second run requires every command to give the same
    // result twice, the noise included.
    const Case cases[] = {
        {"menuCHalfview",
         "ﾊｰﾌﾄｰﾝ(表示用)",
         {typed(30)},
         [](Picture& p) { return Halftone(p, kHalftoneView, 3000); }},
        {"menuCHalfprint",
         "ﾊｰﾌﾄｰﾝ(印刷用)",
         {typed(30)},
         [](Picture& p) { return Halftone(p, kHalftonePrint, 3000); }},
        {"menuCGrayscale", nullptr, {}, [](Picture& p) { return Grayscale(p, 8); }},
        {"menuCResolusion",
         "ｶﾗｰ階層",
         {depth},
         [](Picture& p) { return platform::ColorRes(p, 4, 2, kDitherOrdered, 16); }},
        {"menuCInvert", nullptr, {}, [](Picture& p) { return Invert(p); }},
        {"menuCBringhtness", "輝度", {typed(20)}, [](Picture& p) { return Intensity(p, 200); }},
        {"menuCContrast", "ｺﾝﾄﾗｽﾄ", {typed(30)}, [](Picture& p) { return Contrast(p, 300); }},
        {"menuCHistContrast", "ﾋｽﾄｸﾞﾗﾑｺﾝﾄﾗｽﾄ", {typed(40)}, [](Picture& p) { return HistoContrast(p, 400); }},
        {"menuCHeu", "色相", {typed(50)}, [](Picture& p) { return Hue(p, 50); }},
        {"menuCSaturation", "彩度", {typed(50)}, [](Picture& p) { return Saturation(p, 500); }},
        {"menuCContAve", nullptr, {}, [](Picture& p) { return HistoEqualize(p); }},
        {"menuCStrech", nullptr, {}, [](Picture& p) { return StretchIntensity(p); }},
        {"menuCGamma", "ｶﾞﾝﾏ補正", {typed(150)}, [](Picture& p) { return GammaCorrect(p, 150); }},
        {"menuCDetect",
         "輝度の範囲",
         {pair(60, 180, false)},
         [](Picture& p) { return IntensityDetect(p, 60, 180); }},
        {"menuCFill",
         "塗り潰しの色",
         {},
         [](Picture& p) { return p.Fill(qRgb(10, 200, 30)); },
         nullptr,
         QColor(10, 200, 30)},
        {"menuCCout", " 24色 がこのﾋﾞｯﾄﾏｯﾌﾟに使用されています。", {}, unchanged, nullptr, {}, true},
        {"menuPosterize", "ﾎﾟｽﾀﾗｲｽﾞ", {typed(4)}, [](Picture& p) { return Posterize(p, 4); }},
        {"menuCMosaic", "ﾓｻﾞｲｸ", {typed(2)}, [](Picture& p) { return Mosaic(p, 2); }},
        {"menuCAverage", "平均化", {typed(3)}, [](Picture& p) { return Average(p, 3); }},
        {"menuCMedian", "ﾒｼﾞｱﾝ", {typed(3)}, [](Picture& p) { return Median(p, 3); }},
        {"menuCSharpnes", "ｼｬｰﾌﾟﾈｽ", {typed(30)}, [](Picture& p) { return Sharpen(p, 300); }},
        {"menuCAddnoise", "ﾉｲｽﾞ", {typed(20)}, [](Picture& p) { return AddNoise(p, 200, kNoiseAll); }},
        {"menuCEmboss", "ｴﾝﾎﾞｽ", {chosen(6), typed(40)}, [](Picture& p) { return Emboss(p, 6, 400); }},
        {"menuCUnderlay",
         "ｱﾝﾀﾞｰﾚｲ ｲﾒｰｼﾞ",
         {chosen(1), chosen(1)}, // the other window's picture, stretched
         [&stripes](Picture& p) { return Underlay(p, stripes, kUnderlayStretch); }},
        {"menuCEnhancp",
         nullptr,
         {},
         [](Picture& p) {
             // Edges are found on a copy, because they are added to the picture as it was and
             // filtering in place would lose it. An error from the filter is handed on before
             // anything is combined.
             Picture edges = p;
             const ImagingError error = EdgeFilter(edges, kEdgeLaplacian);
             return error ? error : Combine(p, 0, 0, p.Width(), p.Height(), edges, 0, 0, kCombineAdd);
         }},
        {"menuEUndo2", nullptr, {}, unchanged, "menuCInvert"},
        {"menuEUpdown", nullptr, {}, [](Picture& p) { return Flip(p); }},
        {"menuERightLeft", nullptr, {}, [](Picture& p) { return Reverse(p); }},
        {"menuEScurue1", nullptr, {}, [](Picture& p) { return Rotate(p, 9000, true, kWhite); }},
        {"menuEScurue2", nullptr, {}, [](Picture& p) { return Rotate(p, 18000, true, kWhite); }},
        {"menuEScurue3", nullptr, {}, [](Picture& p) { return Rotate(p, 27000, true, kWhite); }},
        {"menuEScurue4", "回転", {typed(300)}, [](Picture& p) { return Rotate(p, 3000, true, kWhite); }},
        {"menuEResize", "ﾘｻｲｽﾞ", {pair(9, 5, true)}, [](Picture& p) { return Size(p, 9, 5, kSizeResample); }},
        {"menuEMask", nullptr, {}, [](Picture& p) { return GrayscaleGammaTimes(p, 20, 31); }},
    };
    // Opened after the striped window, so this is the one the menu commands act on from here.
    const QString file = WriteImage(QStringLiteral("uneven.bmp"), Uneven(6, 4));
    Viewer* uneven = Open(file);
    const QMenuBar& bar = *main->menuBar();
    QStringList menuItems = ItemsOf(*bar.findChild<QMenu*>(QStringLiteral("menuColor"))) +
                            ItemsOf(*bar.findChild<QMenu*>(QStringLiteral("menuEdit")));
    QStringList tableItems;
    for (const Case& c : cases) {
        tableItems << QString::fromLatin1(c.item);
    }
    // Sorted, the lists match whatever order the menus use. A new menu item without a case, a case
    // without an item and a case listed twice all fail here.
    menuItems.sort();
    tableItems.sort();
    EXPECT_EQ(menuItems, tableItems) << "one case for each item an image window shows";

    // Returns a copy, so a picture kept from before a command does not change with the window.
    const auto shown = [uneven] { return uneven->Lead_view->Bitmap(); };
    // Reloading the file gives every case the same start, whatever the case before it did. The
    // assertion leaves just this lambda on failure, not the test.
    const auto load = [&](const Case& c) {
        ASSERT_EQ(uneven->LoadPicture(file), kImagingOk);
        if (c.first) {
            Trigger(c.first);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        if (c.question) { // cancelled: its question, and the picture as it was
            load(c);
            const Picture before = shown();
            QStringList asked;
            // One step is queued even for items with two dialogs: cancelling the first has to end
            // the command, and a second dialog would find the queue empty and fail. Colour dialogs
            // and messages need no step, as the scripted service handles them.
            if (!c.answers.empty()) {
                steps.push_back([&asked](QDialog& dialog) {
                    asked << dialog.windowTitle();
                    // The dialogs are of different classes, so the Cancel button is found by its
                    // caption.
                    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                        if (button->text() == QStringLiteral("ｷｬﾝｾﾙ")) {
                            button->click();
                        }
                    }
                });
            }
            // Forget earlier messages, so that what is read below comes from this item alone.
            dialogs->ClearShown();
            Trigger(c.item);
            for (const auto& service : dialogs->shown()) {
                asked << service.text;
            }
            EXPECT_TRUE(steps.empty()) << "asked nothing";
            // A step left over would answer the wrong dialog in the next case, and it refers to
            // `asked`, which ends with this block.
            steps.clear();
            EXPECT_EQ(asked, QStringList{QString::fromUtf8(c.question)});
            EXPECT_EQ(shown(), before);
        }

        // answered: the command's picture of the picture as it was loaded
        ASSERT_EQ(uneven->LoadPicture(file), kImagingOk);
        // Made from the freshly loaded picture before `first` has run. For undo this is the plain
        // picture: load then inverts it, `start` is the inverted one, and undoing has to lead back
        // to `expected`.
        Picture expected = shown();
        ASSERT_EQ(c.command(expected), kImagingOk);
        load(c);
        const Picture start = shown();
        steps.insert(steps.end(), c.answers.begin(), c.answers.end());
        // A default QColor is invalid, so only the fill case queues one. A colour queued for any
        // other item would stay behind for a later dialog.
        if (c.colour.isValid()) {
            dialogs->Queue(c.colour);
        }
        dialogs->ClearShown();
        Trigger(c.item);
        EXPECT_TRUE(steps.empty()) << "asked less than answered";
        steps.clear();
        // An item listed without a question must not show a message or a colour dialog either.
        if (!c.question) {
            EXPECT_TRUE(dialogs->shown().empty());
        }
        EXPECT_EQ(shown(), expected);
        // Guards the comparison above: if a command left this picture as it was, a menu item that
        // did nothing would pass too.
        if (!c.keepsPicture) {
            EXPECT_NE(shown(), start) << "the fixture shows no change by this command";
        }
    }
}
