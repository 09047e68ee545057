#include "StampFixture.h"

#include "compose/ui/TextEffectDialog.h"
#include "compose/ui/TextStampCommands.h"
#include "frame/composition/StampBurn.h"
#include "frame/document/PortraitDocument.h"
#include "platform/ui/CanvasText.h"
#include "support/ArrangedModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <thread>

using namespace compose;
using frame::StampRecord;

namespace {

class CharacterTest : public StampFixture {
protected:
    void TearDown() override {
        SetTextDialogRunner({});
        StampFixture::TearDown();
    }

    // Types a text into the current slot and shows it with "ＯＫ".
    void ShowText(const QString& text) {
        window->Text1->setText(text);
        window->Command5->click();
    }

    bool TextOnCanvas() { return !platform::CanvasTextLayer(Canvas()).isNull(); }
};

TEST_F(CharacterTest, LoadsHiddenAtItsPlaceWithSlotOneCurrent) {
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("文字編集"));
    EXPECT_EQ(window->pos(), QPoint(6650 / 15, 4650 / 15));
    EXPECT_EQ(window->CurStamp(), 1);
    EXPECT_TRUE(window->Command2[0]->styleSheet().contains("255, 255, 0"));
    EXPECT_TRUE(window->Command2[1]->styleSheet().isEmpty());
    EXPECT_EQ(window->parentWidget(), main);
}

TEST_F(CharacterTest, ReopensWhereItWasClosedWithSlotOneCurrent) {
    Stamp(1).Text = QStringLiteral("一");
    Stamp(3).Text = QStringLiteral("三");
    window->move(120, 90);
    window->Command2_Click(2);
    EXPECT_EQ(window->Text1->text(), QStringLiteral("三"));
    QPointer<Character> closed(window);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(session.Windows().CharWinLeft, 120 * 15);
    EXPECT_EQ(session.Windows().CharWinTop, 90 * 15);
    EXPECT_EQ(Stamp(3).Text, QStringLiteral("三")); // the stamps are kept

    window = &CharacterWindow(session);
    EXPECT_EQ(window->pos(), QPoint(120, 90));
    EXPECT_EQ(window->CurStamp(), 1);
    EXPECT_EQ(window->Text1->text(), QStringLiteral("一"));
}

TEST_F(CharacterTest, OkShowsANewStampAtTheTopLeftInTheDesignFont) {
    ShowText(QStringLiteral("似顔絵"));
    const StampRecord& stamp = Stamp(1);
    EXPECT_EQ(stamp.Shown, -1);
    EXPECT_EQ(stamp.FontName, QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(stamp.FontSize, 12);
    EXPECT_EQ(stamp.TextLeft, 0);
    EXPECT_EQ(stamp.TextTop, 0);
    EXPECT_GT(stamp.TextWidth, 48);
    EXPECT_TRUE(TextOnCanvas());
    EXPECT_EQ(HistorySteps(), 1);
}

// File > New clears the slots and Open fills them from the stamp file; the next composition
// draws the stamps, and from then on the box shows the new portrait's slot.
TEST_F(CharacterTest, TheBoxFollowsTheSlotsOfANewOrOpenedPortrait) {
    ShowText(QStringLiteral("前の似顔絵"));
    for (int slot = 1; slot <= 5; ++slot) {
        Stamp(slot) = StampRecord{};
    }
    form->DrawStamps();
    EXPECT_TRUE(window->Text1->text().isEmpty());

    Stamp(1).Text = QStringLiteral("開いた");
    form->DrawStamps();
    EXPECT_EQ(window->Text1->text(), QStringLiteral("開いた"));
    window->Command5->click();
    EXPECT_EQ(Stamp(1).Shown, -1);
    EXPECT_TRUE(TextOnCanvas());
}

TEST_F(CharacterTest, OkOnAnEmptyTextClearsTheSlot) {
    Stamp(1).FontName = QStringLiteral("ＭＳ 明朝");
    Stamp(1).FontSize = 20;
    Stamp(1).Color1 = 255;
    window->Command5_Click();
    EXPECT_EQ(Stamp(1), StampRecord{});
    EXPECT_EQ(HistorySteps(), 1);
}

TEST_F(CharacterTest, EraseClearsTheSlotAndTheCanvas) {
    ShowText(QStringLiteral("消す"));
    window->Command3->click();
    EXPECT_EQ(Stamp(1), StampRecord{});
    EXPECT_TRUE(window->Text1->text().isEmpty());
    EXPECT_EQ(window->LEADDlg1.text, QString());
    EXPECT_TRUE(platform::CanvasTextLayer(Canvas()).isNull());
    EXPECT_EQ(HistorySteps(), 2);
}

TEST_F(CharacterTest, EmptyingTheTextHidesTheStampWithoutAHistoryStep) {
    ShowText(QStringLiteral("あ"));
    window->Text1->clear();
    EXPECT_EQ(Stamp(1).Shown, 0);
    EXPECT_EQ(HistorySteps(), 1);
    window->Disp_Character();
    EXPECT_TRUE(platform::CanvasTextLayer(Canvas()).isNull());
}

TEST_F(CharacterTest, SlotButtonsSwitchTheCurrentSlotWithoutDrawing) {
    ShowText(QStringLiteral("一"));
    Stamp(2).Text = QStringLiteral("二");
    window->Command2[1]->click();
    EXPECT_EQ(window->CurStamp(), 2);
    EXPECT_EQ(window->Text1->text(), QStringLiteral("二"));
    EXPECT_EQ(window->LEADDlg1.text, QStringLiteral("二"));
    EXPECT_TRUE(window->Command2[1]->styleSheet().contains("255, 255, 0"));
    EXPECT_TRUE(window->Command2[0]->styleSheet().isEmpty());
    EXPECT_EQ(Stamp(2).Shown, 0);
    EXPECT_EQ(HistorySteps(), 1);
}

struct ArrowCase {
    int arrow;
    int left, top;
    int wantLeft, wantTop;   // after the press ends
    int drawnLeft, drawnTop; // after the next drawing
};

// Each press runs until the canvas edge (the release never comes); the edge test comes before
// each step, so a stamp goes on to -5..-1 at the left and top and overshoots at the right and
// bottom, where the step's own drawing pulls it back.
TEST_F(CharacterTest, ArrowsRunToTheEdges) {
    ShowText(QStringLiteral("AB"));
    const int right = kCanvasWidth - Stamp(1).TextWidth;    // the last left inside the canvas
    const int bottom = kCanvasHeight - Stamp(1).TextHeight; // the last top inside the canvas
    const ArrowCase cases[] = {
        {0, 0, 50, -5, 50, -5, 50},
        {0, 12, 50, -3, 50, -3, 50},
        {1, 100, 3, 100, -2, 100, -2},
        {2, 100, bottom - 7, 100, bottom, 100, bottom}, // overshoots to +3, drawn back
        {2, 100, bottom - 10, 100, bottom, 100, bottom},
        {3, right - 10, 50, right, 50, right, 50},
        {3, right - 1, 50, right, 50, right, 50},
    };
    for (const ArrowCase& c : cases) {
        Stamp(1).TextLeft = static_cast<int16_t>(c.left);
        Stamp(1).TextTop = static_cast<int16_t>(c.top);
        const int before = HistorySteps();
        window->Command4_MouseDown(c.arrow);
        EXPECT_EQ(HistorySteps(), before + 1) << "arrow " << c.arrow;
        EXPECT_EQ(Stamp(1).TextLeft, c.wantLeft) << "arrow " << c.arrow << " from " << c.left;
        EXPECT_EQ(Stamp(1).TextTop, c.wantTop) << "arrow " << c.arrow << " from " << c.top;
        window->Disp_Character();
        EXPECT_EQ(Stamp(1).TextLeft, c.drawnLeft) << "arrow " << c.arrow << " from " << c.left;
        EXPECT_EQ(Stamp(1).TextTop, c.drawnTop) << "arrow " << c.arrow << " from " << c.top;
    }
}

TEST_F(CharacterTest, ReleasingTheArrowStopsItAfterOneStep) {
    ShowText(QStringLiteral("AB"));
    Stamp(1).TextLeft = 50;
    Stamp(1).TextTop = 50;
    QPushButton* right = window->Command4[3];
    const QPointF centre(right->width() / 2.0, right->height() / 2.0);
    // The release waits in the queue; the press's loop sees it after its first step.
    QCoreApplication::postEvent(right, new QMouseEvent(QEvent::MouseButtonRelease, centre,
                                                       right->mapToGlobal(centre), Qt::LeftButton,
                                                       Qt::NoButton, Qt::NoModifier));
    QMouseEvent press(QEvent::MouseButtonPress, centre, right->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(right, &press);
    EXPECT_EQ(Stamp(1).TextLeft, 55);
    EXPECT_EQ(Stamp(1).TextTop, 50);
    EXPECT_FALSE(window->ArrowStop);
    EXPECT_EQ(HistorySteps(), 2);
}

TEST_F(CharacterTest, ArrowOnAHiddenStampDoesNothing) {
    Stamp(1).Text = QStringLiteral("AB");
    Stamp(1).TextLeft = 50;
    window->Command4_MouseDown(0);
    EXPECT_EQ(Stamp(1).TextLeft, 50);
    EXPECT_EQ(HistorySteps(), 0);
}

TEST_F(CharacterTest, WithoutACompositionWindowEditsStayInTheRecords) {
    ASSERT_TRUE(session.Registry.Unload(form)); // its composition closes with it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    form = nullptr;
    ShowText(QStringLiteral("あ"));
    EXPECT_EQ(Stamp(1).Shown, -1);
    EXPECT_EQ(HistorySteps(), 0);
}

// Without the text-stamp window the canvas's drawing and the export's burn-in load none: the
// stamps are laid out measuring slot 1, and a window loaded afterwards shows slot 1's text.
TEST_F(CharacterTest, WithoutTheWindowDrawingsLoadNoneAndMeasureSlotOne) {
    window->Command2_Click(1);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window = nullptr;
    EXPECT_EQ(session.Windows().EditedStamp, 1);
    for (const int slot : {1, 2}) {
        Stamp(slot).Text = QStringLiteral("似顔絵");
        Stamp(slot).Shown = -1;
    }
    form->DrawStamps();
    EXPECT_TRUE(TextOnCanvas());
    BurnStampsIntoCanvas(session);
    EXPECT_EQ(LoadedCharacter(session.Registry), nullptr);
    EXPECT_GT(Stamp(1).TextWidth, 48);
    EXPECT_EQ(Stamp(2).TextWidth, 0);

    window = &CharacterWindow(session);
    EXPECT_EQ(window->Text1->text(), QStringLiteral("似顔絵"));
}

TEST_F(CharacterTest, DialogGetsTheStampAndConfirmedChoicesComeBack) {
    ShowText(QStringLiteral("顔"));
    Stamp(1).FontName.clear();
    Stamp(1).FontSize = 0;
    Stamp(1).Color2 = 0x112233;
    Stamp(1).DepthX = 4;
    Stamp(1).EffectValue = 7;
    dialogs->Queue(QColor(0x56, 0x34, 0x12));
    frame::TextEffectValues seen;
    SetTextDialogRunner([&](TextEffectDialog& dialog) {
        seen = dialog.Values();
        dialog.TextBox()->setText(QStringLiteral("笑顔"));
        dialog.FontBox()->setCurrentText(QStringLiteral("ＭＳ 明朝"));
        dialog.SizeBox()->setValue(20);
        dialog.BoldBox()->setChecked(true);
        dialog.StrikethroughBox()->setChecked(true);
        dialog.StyleBox()->setCurrentIndex(dialog.StyleBox()->findData(platform::kTextOutline));
        dialog.ColorButton(0)->click(); // the scripted colour
        dialog.DepthYBox()->setValue(-3);
        dialog.ParamBox()->setValue(2);
        return true;
    });
    window->Command1->click();
    // What went in: the defaults for an empty font name and size 0.
    EXPECT_EQ(seen.text, QStringLiteral("顔"));
    EXPECT_EQ(seen.fontName, QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(seen.fontSize, 12);
    EXPECT_EQ(seen.colorB, 0x112233);
    EXPECT_EQ(seen.depthX, 4);
    EXPECT_EQ(seen.param, 7);

    const StampRecord& stamp = Stamp(1);
    EXPECT_EQ(stamp.Text, QStringLiteral("笑顔"));
    EXPECT_EQ(window->Text1->text(), QStringLiteral("笑顔"));
    EXPECT_EQ(stamp.FontName, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(stamp.FontSize, 20);
    EXPECT_EQ(stamp.FontBold, -1);
    EXPECT_EQ(stamp.FontItalic, 0);
    EXPECT_EQ(stamp.FontStrikethrough, -1);
    EXPECT_EQ(stamp.EffectStyle, platform::kTextOutline);
    EXPECT_EQ(stamp.Color1, 0x00123456);
    EXPECT_EQ(stamp.Color2, 0x112233);
    EXPECT_EQ(stamp.DepthX, 4);
    EXPECT_EQ(stamp.DepthY, -3);
    EXPECT_EQ(stamp.EffectValue, 2);
    EXPECT_EQ(HistorySteps(), 2);
}

// The stamp file holds only what Shift-JIS can: a text with other characters is refused as the
// window takes it, from the box or from the dialog, naming them; the stamp keeps its text and
// the box shows it again.
TEST_F(CharacterTest, TextShiftJisCannotHoldIsRefusedNamingTheCharacters) {
    ShowText(QStringLiteral("顔"));
    const int steps = HistorySteps();
    const auto refused = [this](const char* how) {
        ASSERT_EQ(dialogs->shown().size(), 1u) << how;
        const auto& shown = dialogs->shown()[0];
        EXPECT_EQ(shown.title, QStringLiteral("入力値エラー")) << how;
        EXPECT_EQ(shown.text,
                  QStringLiteral("使用できない文字(😀)が含まれています。別の文字を入力して下さい。"))
            << how;
        EXPECT_EQ(Stamp(1).Text, QStringLiteral("顔")) << how;
        EXPECT_EQ(window->Text1->text(), QStringLiteral("顔")) << how;
        dialogs->ClearShown();
    };
    window->Text1->setText(QStringLiteral("B😀"));
    refused("typed");
    SetTextDialogRunner([](TextEffectDialog& dialog) {
        dialog.TextBox()->setText(QStringLiteral("B😀"));
        return true;
    });
    window->Command1->click();
    refused("from the dialog");
    EXPECT_EQ(HistorySteps(), steps);
}

// A portrait document as a program that has just started opens it (a thread of its own meets fonts
// that nothing has drawn with yet): its stamps, and a white canvas with them burnt in.
struct FreshOpen {
    frame::StampTable stamps;
    QImage burnt;
};
FreshOpen OpenedInFreshSession(const QString& document, int width, int height) {
    FreshOpen opened;
    std::thread([&] {
        frame::PortraitState portrait;
        frame::DocumentState doc;
        static_cast<void>(frame::LoadPortrait(portrait, doc, document));
        opened.stamps = portrait.Stamps;
        platform::Picture white;
        static_cast<void>(white.CreateBlank(width, height, 24));
        static_cast<void>(white.Fill(qRgb(255, 255, 255)));
        frame::BurnStamps(white, portrait.Stamps);
        opened.burnt = white.pixels();
    }).join();
    return opened;
}

// A stamp styled in the dialog, saved with its portrait and opened again by a program that has
// just started (a thread of its own meets fonts that nothing has drawn with yet) comes out pixel
// for pixel as before, and the dialog gets back the very font name it gave.
TEST_F(CharacterTest, ASavedStampLooksTheSameWhenAFreshSessionOpensIt) {
    ShowText(QStringLiteral("Pelmora似顔絵"));
    SetTextDialogRunner([](TextEffectDialog& dialog) {
        dialog.SizeBox()->setValue(28);
        dialog.StyleBox()->setCurrentIndex(dialog.StyleBox()->findData(platform::kTextOutlineShadow));
        dialog.DepthXBox()->setValue(3);
        dialog.DepthYBox()->setValue(3);
        dialog.ParamBox()->setValue(2);
        return true;
    });
    window->Command1_Click();
    const QString document = dir.filePath(QStringLiteral("stamped.kzt"));
    ASSERT_TRUE(frame::SavePortrait(session.Portrait(), document).ok());
    BurnStampsIntoCanvas(session);
    const QImage before = Canvas().Bitmap().pixels().copy();

    const FreshOpen opened = OpenedInFreshSession(document, kCanvasWidth, kCanvasHeight);
    const frame::StampTable& reopened = opened.stamps;
    EXPECT_EQ(reopened, session.Portrait().Stamps);
    EXPECT_EQ(reopened[1].FontName, QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(opened.burnt, before);

    Arrange(session).Portrait.Stamps = reopened;
    QString shownFont;
    SetTextDialogRunner([&](TextEffectDialog& dialog) {
        shownFont = dialog.FontBox()->currentText();
        return true;
    });
    window->Command1_Click();
    EXPECT_EQ(shownFont, QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(Stamp(1), reopened[1]);
}

// Outlined stamps saved, the composition window closed and the same portrait opened again while
// the text-stamp window stays open, its box and buttons drawing letters of the design font: the
// stamps come out pixel for pixel as a program that has just started draws them.
TEST_F(CharacterTest, AReopenedPortraitLooksAsSavedWhileTheWindowIsOpen) {
    window->show();
    QCoreApplication::processEvents();
    struct Styled {
        QString text;
        int size;
        bool bold;
        int style;
    };
    const Styled styled[] = {{QStringLiteral("Pelmora"), 20, false, platform::kTextOutline},
                             {QStringLiteral("似顔絵"), 24, true, platform::kTextOutlineShadow},
                             {QStringLiteral("ABC文字"), 12, true, platform::kTextOutline}};
    for (int slot = 1; slot <= 3; ++slot) {
        const Styled& stamp = styled[slot - 1];
        window->Command2_Click(slot - 1);
        ShowText(stamp.text);
        SetTextDialogRunner([&stamp](TextEffectDialog& dialog) {
            dialog.SizeBox()->setValue(stamp.size);
            dialog.BoldBox()->setChecked(stamp.bold);
            dialog.StyleBox()->setCurrentIndex(dialog.StyleBox()->findData(stamp.style));
            dialog.DepthXBox()->setValue(3);
            dialog.DepthYBox()->setValue(3);
            dialog.ParamBox()->setValue(2);
            return true;
        });
        window->Command1_Click();
        Stamp(slot).TextLeft = 10;
        Stamp(slot).TextTop = static_cast<int16_t>(60 * slot - 50);
    }
    form->DrawStamps();
    QCoreApplication::processEvents();
    const QString document = dir.filePath(QStringLiteral("outlined.kzt"));
    ASSERT_TRUE(frame::SavePortrait(session.Portrait(), document).ok());
    const frame::StampTable saved = session.Portrait().Stamps;

    ASSERT_TRUE(session.Registry.Unload(form)); // File > 閉じる
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(session.OpenPortrait(document).error.isEmpty()); // File > 開く
    form = new EditForm(session, main);
    platform::Picture white;
    ASSERT_EQ(white.CreateBlank(kCanvasWidth, kCanvasHeight, 24), platform::kImagingOk);
    ASSERT_EQ(white.Fill(qRgb(255, 255, 255)), platform::kImagingOk);
    form->Lead_view->resize(kCanvasWidth, kCanvasHeight);
    emit session.Composition().composed(white); // the composition window shows the canvas and the stamps
    EXPECT_EQ(session.Portrait().Stamps, saved);
    EXPECT_TRUE(TextOnCanvas());
    BurnStampsIntoCanvas(session);
    EXPECT_EQ(Canvas().Bitmap().pixels(), OpenedInFreshSession(document, kCanvasWidth, kCanvasHeight).burnt);
}

TEST_F(CharacterTest, CancelledDialogLeavesWhatWentInAndNoHistoryStep) {
    ShowText(QStringLiteral("顔"));
    Stamp(1).FontName.clear();
    Stamp(1).FontSize = 0;
    Stamp(1).EffectStyle = 42; // a code the dialog does not name passes through
    SetTextDialogRunner([](TextEffectDialog& dialog) {
        dialog.TextBox()->setText(QStringLiteral("捨てる"));
        return false;
    });
    window->Command1_Click();
    EXPECT_EQ(Stamp(1).Text, QStringLiteral("顔"));
    EXPECT_EQ(Stamp(1).FontName, QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(Stamp(1).FontSize, 12);
    EXPECT_EQ(Stamp(1).EffectStyle, 42);
    EXPECT_EQ(HistorySteps(), 1);

    // Confirming a code the dialog does not name keeps it too.
    SetTextDialogRunner([](TextEffectDialog&) { return true; });
    window->Command1_Click();
    EXPECT_EQ(Stamp(1).EffectStyle, 42);
    EXPECT_EQ(HistorySteps(), 2);
}

TEST_F(CharacterTest, ConfirmingOnAStampNotShownRecordsNoStep) {
    SetTextDialogRunner([](TextEffectDialog& dialog) {
        dialog.TextBox()->setText(QStringLiteral("まだ"));
        return true;
    });
    window->Command1_Click();
    EXPECT_EQ(Stamp(1).Text, QStringLiteral("まだ"));
    EXPECT_EQ(Stamp(1).Shown, 0);
    EXPECT_EQ(HistorySteps(), 0);
}

// The window and the dialog as they look, for a person to look at.
TEST_F(CharacterTest, WritesPicturesOfTheWindowAndTheDialog) {
    ShowText(QStringLiteral("似顔絵"));
    QDir().mkpath(QStringLiteral(STAMP_ARTIFACTS_DIR));
    EXPECT_TRUE(window->grab().save(QStringLiteral(STAMP_ARTIFACTS_DIR "/character-window.png")));
    platform::Picture sample;
    ASSERT_EQ(sample.CreateBlank(240, 120, 24), platform::kImagingOk);
    ASSERT_EQ(sample.Fill(qRgb(220, 236, 250)), platform::kImagingOk);
    TextEffectDialog dialog(window,
                            {QStringLiteral("似顔絵"), platform::kTextShadow,
                             QStringLiteral("ＭＳ Ｐゴシック"), 24, true, false, false, false, 0x2060E0,
                             0x404040, 0, 3, 3, 0},
                            sample);
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(STAMP_ARTIFACTS_DIR "/text-effect-dialog.png")));
}

} // namespace
