/*
 * Builds a tool window with two sliders and moves the figure along one axis at a time through the
 * session. A value changed without dragging is applied at once by the valueChanged handlers, while
 * a drag is applied when eventFilter sees the mouse released. Both ways end in UpdateAxis.
 * Form_Load must follow the constructor to place the window and set the sliders, and
 * portraitRestored sets them again later without applying them. Closing stores the window's place
 * in the session and informs the main window.
 */
#include "compose/ui/Position.h"

#include "frame/ui/MainForm.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/system/Twips.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/FramePlace.h"
#include "platform/ui/TaskbarHint.h"
#include "platform/ui/TwipsPlace.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace compose {

namespace {

constexpr int kPositionWidthTwips = 5685;
constexpr int kPositionHeightTwips = 3045;
constexpr int kPositionDefaultLeftTwips = 5500;
constexpr int kPositionDefaultTopTwips = 1000;
constexpr int kFrameLeftTwips = 120;
constexpr int kSliderLeftTwips = 480;
constexpr int kSliderOffsetTwips = 360; // slider top below its frame's top
constexpr int kPositionSliderWidthTwips = 4695;
constexpr int kSliderHeightTwips = 495;

// A label whose place is given in window twips, inside a frame that starts at frameTop.
void AddLabel(QWidget* frame, const QString& text, int left, int top, int frameTop) {
    // Takes the frame's own origin off both coordinates: the label at 1080, 1095 in a frame at
    // 120, 240 lands at 960, 855 within it.
    platform::PlaceAtTwips(new QLabel(text, frame), left - kFrameLeftTwips, top - frameTop);
}

} // namespace

Position::Position(frame::PelmoraSession& session, frame::MainForm* mainForm)
    : QWidget(mainForm, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session), mainForm_(mainForm) {
    setObjectName(QStringLiteral("Position"));
    platform::KeepOutOfTaskbar(*this);
    platform::KeepDialogFrame(*this, platform::CloseBox::Shown);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("人物表示位置"));
    setFixedSize(platform::TwipsToPixels(kPositionWidthTwips), platform::TwipsToPixels(kPositionHeightTwips));
    constexpr int kAcrossTop = 240;
    constexpr int kDownTop = 1680;
    Slider1 = AddAxis(QStringLiteral("Frame1"), QStringLiteral("左右"), kAcrossTop, frame::kFigureStepXMin,
                      frame::kFigureStepXMax, QStringLiteral("左"), QStringLiteral("右"));
    QWidget* across = Slider1->parentWidget();
    // The labels start right at the slider's lower edge: 240 + 360 + 495 = 1095 window twips.
    const int underAcross = kAcrossTop + kSliderOffsetTwips + kSliderHeightTwips;
    AddLabel(across, QStringLiteral("(左)"), 1080, underAcross, kAcrossTop);
    AddLabel(across, QStringLiteral("０"), 2640, underAcross, kAcrossTop);
    AddLabel(across, QStringLiteral("(右)"), 4080, underAcross, kAcrossTop);
    Slider2 = AddAxis(QStringLiteral("Frame2"), QStringLiteral("上下"), kDownTop, frame::kFigureStepYMin,
                      frame::kFigureStepYMax, QStringLiteral("上"), QStringLiteral("下"));
    AddLabel(Slider2->parentWidget(), QStringLiteral("０"), 2040,
             kDownTop + kSliderOffsetTwips + kSliderHeightTwips, kDownTop);
    // QSlider reports every value passed during a drag, and each would move the figure. While the
    // handle is held they are ignored, so a drag from 0 to 5 moves it once, on release; keys and
    // clicks on the groove are applied here.
    connect(Slider1, &QSlider::valueChanged, this, [this] {
        if (!Slider1->isSliderDown()) {
            Slider1_Click();
        }
    });
    connect(Slider2, &QSlider::valueChanged, this, [this] {
        if (!Slider2->isSliderDown()) {
            Slider2_Click();
        }
    });
    session_.Registry.Register(this);
    connect(&session_, &frame::PelmoraSession::portraitRestored, this, &Position::ShowPortraitValues);
}

// Makes one frame with its slider and end names. Only the slider is returned; the constructor
// reaches the frame as its parent to add more labels.
QSlider* Position::AddAxis(const QString& name, const QString& caption, int frameTop, int minimum,
                           int maximum, const QString& low, const QString& high) {
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(name);
    frame->setGeometry(platform::TwipsRect(kFrameLeftTwips, frameTop, 5415, 1095));
    auto* slider = new QSlider(Qt::Horizontal, frame);
    slider->setGeometry(platform::TwipsRect(kSliderLeftTwips - kFrameLeftTwips, kSliderOffsetTwips,
                                            kPositionSliderWidthTwips, kSliderHeightTwips));
    slider->setRange(minimum, maximum);
    // A click on the groove moves by the page step. Qt's default of 10 would skip over most of the
    // positions.
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->installEventFilter(this);
    AddLabel(frame, low, kFrameLeftTwips + 90, frameTop + kSliderOffsetTwips + 90, frameTop);
    auto* end = new QLabel(high, frame);
    // Sized by hand because this label bypasses AddLabel: it stands 2 pixels past the slider's
    // right end, a distance given in pixels rather than twips.
    end->adjustSize();
    end->move(platform::TwipsToPixels(kSliderLeftTwips + kPositionSliderWidthTwips - kFrameLeftTwips) + 2,
              platform::TwipsToPixels(kSliderOffsetTwips + 90));
    return slider;
}

void Position::Form_Load() {
    const frame::WindowState& windows = session_.Windows();
    // Only 0 in both coordinates counts as no stored place; 0 across and 300 down is still used as
    // a remembered one.
    if (windows.PosWinLeft != 0 || windows.PosWinTop != 0) {
        platform::PlaceFrameAt(*this, QPoint(platform::TwipsToPixels(windows.PosWinLeft),
                                             platform::TwipsToPixels(windows.PosWinTop)));
    } else {
        platform::PlaceFrameAt(*this, QPoint(platform::TwipsToPixels(kPositionDefaultLeftTwips),
                                             platform::TwipsToPixels(kPositionDefaultTopTwips)));
    }
    ShowPortraitValues();
}

void Position::ShowPortraitValues() {
    const frame::PortraitState& portrait = session_.Portrait();
    // Without the blockers setValue would run the valueChanged handlers and send the values
    // straight back to the session as moves. They hold until the method returns.
    const QSignalBlocker quietAcross(Slider1);
    const QSignalBlocker quietDown(Slider2);
    Slider1->setValue(portrait.FigureStepX);
    Slider2->setValue(portrait.FigureStepY);
}

void Position::Slider1_Click() {
    UpdateAxis(frame::FigureAxis::Horizontal, Slider1->value());
}

void Position::Slider2_Click() {
    UpdateAxis(frame::FigureAxis::Vertical, Slider2->value());
}

// MoveFigure's result tells whether there was a move to follow up; only then does this window take
// the activation back.
void Position::UpdateAxis(frame::FigureAxis axis, int value) {
    if (session_.MoveFigure(axis, value)) {
        activateWindow();
    }
}

// A release ends a drag, or follows a click on the groove that already applied its value;
// the equal-step check keeps the two from composing twice.
bool Position::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Slider1 || watched == Slider2) {
            auto* slider = static_cast<QSlider*>(watched);
            // The slider has to leave its pressed state and settle its value before that value is
            // read. The direct call does not pass through this filter again.
            slider->event(event);
            // The last valueChanged of a drag came while the handle was still down and was
            // ignored, so the release has to apply the value itself.
            if (slider == Slider1) {
                Slider1_Click();
            } else {
                Slider2_Click();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Position::closeEvent(QCloseEvent* event) {
    // For a top-level window x() and y() include the frame, which matches PlaceFrameAt in
    // Form_Load. They are read here while the window still exists, as accepting the close leads to
    // its deletion.
    session_.SetPositionWindowPlace(platform::ToInt16(platform::PixelsToTwips(x())),
                                    platform::ToInt16(platform::PixelsToTwips(y())));
    mainForm_->EnableFixedFigurePositions();
    event->accept();
}

} // namespace compose
