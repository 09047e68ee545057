/*
 * Edits one of five text stamps at a time and keeps no stamp data of its own: each button or text
 * change becomes a session command on the slot CurStamp() names. Typed text flows from Text1
 * through Text1_Change to the session, and after a layout ShowEditedText brings the stamp's text
 * back to the box without triggering that path. Drawing is left to the composition window, reached
 * through Disp_Character. CharacterWindow creates the window and must run Form_Load after the
 * constructor. The edited slot is 0 while the window closes, which running handlers use as their
 * signal to stop.
 */
#include "compose/ui/Character.h"

#include "common/DataFiles.h"
#include "compose/ui/EditForm.h"
#include "compose/ui/TextEffectDialog.h"
#include "frame/ui/InputMessages.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/picture/EffectText.h"
#include "platform/picture/ImageFile.h"
#include "platform/system/Twips.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/FramePlace.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/TaskbarHint.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

namespace compose {

namespace {

// Serves as the object name and as the key under which LoadedCharacter finds the window in the
// registry.
const QString kFormName = QStringLiteral("Character");
const QString kDesignFont = QStringLiteral("ＭＳ Ｐゴシック");
const QString kCurrentSlotStyle = QStringLiteral("background-color: rgb(255, 255, 0);");
constexpr int kDesignFontSize = 12;
constexpr int kCharacterDefaultLeftTwips = 6650;
constexpr int kCharacterDefaultTopTwips = 4650;

QFont DesignFont() {
    return platform::MakeTextFont({kDesignFont, kDesignFontSize});
}

} // namespace

// Places all controls in twips at fixed spots. Registration and the link to the composition come
// last, because ShowEditedText needs Text1 to exist.
Character::Character(frame::PelmoraSession& session, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session) {
    setObjectName(kFormName);
    platform::KeepOutOfTaskbar(*this);
    platform::KeepDialogFrame(*this, platform::CloseBox::Shown);
    // Closing therefore destroys the window, so code that runs events must check that it is still
    // there.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("文字編集"));
    setFixedSize(platform::TwipsToPixels(4230), platform::TwipsToPixels(2505));

    Command1 = new QPushButton(QStringLiteral("フォント"), this);
    Command1->setGeometry(platform::TwipsRect(240, 120, 735, 495));
    connect(Command1, &QPushButton::clicked, this, &Character::Command1_Click);
    for (int index = 0; index < 5; ++index) {
        Command2[index] = new QPushButton(QString::number(index + 1), this);
        // The buttons stand 480 twips apart: index 2 is labelled 3 and starts at 1560 + 960 =
        // 2520.
        Command2[index]->setGeometry(platform::TwipsRect(1560 + 480 * index, 120, 375, 495));
        connect(Command2[index], &QPushButton::clicked, this, [this, index] { Command2_Click(index); });
    }
    Text1 = new QLineEdit(this);
    Text1->setFont(DesignFont());
    Text1->setGeometry(platform::TwipsRect(120, 960, 3975, 495));
    connect(Text1, &QLineEdit::textChanged, this, &Character::Text1_Change);

    const QString arrows[4] = {QStringLiteral("←"), QStringLiteral("↑"), QStringLiteral("↓"),
                               QStringLiteral("→")};
    // Left, up, down, right. Command4_MouseDown casts the index to frame::StampArrow, so this
    // order and the enum's must agree.
    const int arrowPlaces[4][2] = {{1320, 1920}, {1800, 1680}, {1800, 2040}, {2280, 1920}};
    for (int index = 0; index < 4; ++index) {
        Command4[index] = new QPushButton(arrows[index], this);
        Command4[index]->setFont(DesignFont());
        Command4[index]->setGeometry(
            platform::TwipsRect(arrowPlaces[index][0], arrowPlaces[index][1], 495, 375));
        // Pressed and released are used instead of clicked, because the stamp moves while the
        // button is down.
        connect(Command4[index], &QPushButton::pressed, this, [this, index] { Command4_MouseDown(index); });
        connect(Command4[index], &QPushButton::released, this, &Character::Command4_MouseUp);
    }
    Command5 = new QPushButton(QStringLiteral("ＯＫ"), this);
    Command5->setGeometry(platform::TwipsRect(240, 1800, 615, 495));
    connect(Command5, &QPushButton::clicked, this, &Character::Command5_Click);
    Command3 = new QPushButton(QStringLiteral("消去"), this);
    Command3->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0);"));
    Command3->setGeometry(platform::TwipsRect(3480, 1800, 615, 495));
    connect(Command3, &QPushButton::clicked, this, &Character::Command3_Click);

    session_.Registry.Register(this);
    connect(&session_.Composition(), &frame::Composer::stampsLaidOut, this, &Character::ShowEditedText);
    // Without the window the layout measures slot 1.
    connect(this, &QObject::destroyed, &session_, [&session = session_] { session.SetEditedStamp(1); });
}

void Character::Form_Load() {
    // A missing sample leaves the dialog's preview on white, which is all the user needs to see.
    static_cast<void>(platform::Load(common::AppFile(session_.Document().AppPath, QStringLiteral("ﾌｫﾝﾄ.bmp")),
                                     0, 0, 1, LEAD1));
    const frame::WindowState& windows = session_.Windows();
    // Two zeros stand for no stored place. One coordinate other than 0 is enough to use the pair,
    // so left 0 with top 300 is taken as stored.
    if (windows.CharWinLeft != 0 || windows.CharWinTop != 0) {
        platform::PlaceFrameAt(*this, QPoint(platform::TwipsToPixels(windows.CharWinLeft),
                                             platform::TwipsToPixels(windows.CharWinTop)));
    } else {
        platform::PlaceFrameAt(*this, QPoint(platform::TwipsToPixels(kCharacterDefaultLeftTwips),
                                             platform::TwipsToPixels(kCharacterDefaultTopTwips)));
    }
    HighlightSlotButton(0);
    // The slot is set before the text: SetText1 can run Text1_Change, which writes to the slot
    // being edited at that moment.
    session_.SetEditedStamp(1);
    SetText1(Stamp(1).Text);
}

void Character::HighlightSlotButton(int index) {
    for (int button = 0; button < 5; ++button) {
        Command2[button]->setStyleSheet(button == index ? kCurrentSlotStyle : QString());
    }
}

// Like the text box's own change: the change handler runs only when the text differs.
void Character::SetText1(const QString& text) {
    if (Text1->text() != text) {
        Text1->setText(text);
    }
}

// The slot number is used as the index unchanged, so slot 1 is element 1. The reference points
// into the session's portrait and is best fetched again after an edit.
const frame::StampRecord& Character::Stamp(int slot) const {
    return session_.Portrait().Stamps[static_cast<size_t>(slot)];
}

void Character::ShowEditedText() {
    if (CurStamp() < 1) {
        return;
    }
    const QString& text = Stamp(CurStamp()).Text;
    if (Text1->text() != text) {
        // With signals on, Text1_Change would run and write the text back to the stamp.
        const QSignalBlocker quiet(Text1);
        Text1->setText(text);
        // Set by hand, since the silenced Text1_Change would normally keep it in step with the
        // box.
        LEADDlg1.text = text;
    }
}

void Character::Disp_Character() {
    if (EditForm* form = LoadedEditForm(session_.Registry)) {
        form->DrawStamps();
    }
}

// Fills LEADDlg1 from the stamp and opens the effect-text dialog on it. The result is empty when
// the user does not confirm; StyleStamp learns which case it was from its last argument. The slot
// is read once, so the look is read from and stored in the same stamp.
void Character::Command1_Click() {
    const int slot = CurStamp();
    LEADDlg1 = frame::StampLook(Stamp(slot));
    const std::optional<frame::TextEffectValues> chosen = ShowTextDialog(this, LEADDlg1, LEAD1);
    // A text or font name that the stamp file cannot hold leaves the stamp as it was.
    if (chosen && frame::RefuseOutsideShiftJis(this, chosen->text + chosen->fontName)) {
        return;
    }
    if (chosen) {
        LEADDlg1 = *chosen;
    }
    // Confirmed or not, the stamp takes what the dialog holds.
    session_.StyleStamp(slot, LEADDlg1, chosen.has_value());
    SetText1(Stamp(slot).Text);
    Disp_Character();
}

// Button index 3 means slot 4. The session switches slots before the box is filled; in the other
// order the new slot's text would be stored in the slot just left.
void Character::Command2_Click(int index) {
    HighlightSlotButton(index);
    session_.SetEditedStamp(index + 1);
    SetText1(Stamp(CurStamp()).Text);
    Text1->setFocus();
}

// Runs for each change of the box, typed or set by SetText1, and stores the text in the current
// slot.
void Character::Text1_Change() {
    // The stamp file holds only what Shift-JIS can: the text is refused as it is taken, and the
    // box shows the stamp's text again.
    if (frame::RefuseOutsideShiftJis(this, Text1->text())) {
        // Putting the stamp's text back would otherwise run this handler a second time.
        const QSignalBlocker quiet(Text1);
        Text1->setText(Stamp(CurStamp()).Text);
        Text1->setFocus();
        return;
    }
    LEADDlg1.text = Text1->text();
    session_.SetStampText(CurStamp(), Text1->text());
}

// Shows the edited stamp and has it drawn; the window stays open.
void Character::Command5_Click() {
    session_.ShowStamp(CurStamp());
    Disp_Character();
}

void Character::Command3_Click() {
    session_.EraseStamp(CurStamp());
    // If the box held text, this also runs Text1_Change, which stores the empty text in the slot
    // just erased, before the drawing below.
    SetText1(QString());
    Disp_Character();
}

// The stamp moves one step per drawing for as long as the button is held; the button's
// release is seen while the pending events run between the steps.
void Character::Command4_MouseDown(int index) {
    // Held for the whole loop, because CurStamp() turns 0 if the window is closed while events
    // run.
    const int slot = CurStamp();
    if (slot == 0) {
        return;
    }
    const auto arrow = static_cast<frame::StampArrow>(index);
    ArrowStop = false;
    const QPointer<Character> self(this);
    // Each round steps, runs events, draws and only then looks at ArrowStop. A short click whose
    // release arrives in the first round thus moves the stamp one step and still draws it; a
    // release seen in the third round gives three steps. The loop also ends when StepStamp returns
    // false.
    while (session_.StepStamp(slot, arrow)) {
        QCoreApplication::processEvents();
        // The events may have destroyed the window, and after that no member may be touched.
        if (!self) {
            return;
        }
        if (CurStamp() == 0) {
            break; // the window is closing
        }
        Disp_Character();
        if (ArrowStop) {
            break;
        }
    }
    ArrowStop = false;
    // Reached however the loop ends, except when the window is gone, and given the saved slot
    // since the current one may be 0 by now.
    session_.EndStampSteps(slot);
}

// Only raises the flag: this runs inside processEvents, called from the loop in
// Command4_MouseDown, which ends itself at its next test.
void Character::Command4_MouseUp() {
    ArrowStop = true;
}

void Character::closeEvent(QCloseEvent* event) {
    // Comes first so that a stepping loop or a layout still under way sees slot 0 and leaves the
    // stamps alone.
    session_.SetEditedStamp(0);
    // Stored in twips as 16-bit values; Form_Load converts them back to pixels when the window is
    // next loaded.
    session_.SetCharacterWindowPlace(platform::ToInt16(platform::PixelsToTwips(x())),
                                     platform::ToInt16(platform::PixelsToTwips(y())));
    event->accept();
}

// The cast gives null both when nothing is registered under the name and when the object is of
// another type.
Character* LoadedCharacter(const frame::WindowRegistry& registry) {
    return qobject_cast<Character*>(registry.Find(kFormName));
}

// The constructor registers the window, so a second call finds it instead of making another. The
// caller does not own it, and the reference ends when the window is closed.
Character& CharacterWindow(frame::PelmoraSession& session) {
    if (Character* loaded = LoadedCharacter(session.Registry)) {
        return *loaded;
    }
    auto* window = new Character(session, session.MainWindow());
    window->Form_Load();
    return *window;
}

} // namespace compose
