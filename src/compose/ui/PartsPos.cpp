/*
 * Builds a tool window with six sliders in three frames and applies them to the portrait together.
 * The constructor creates the sliders, and Form_Load then places the window and sets them from the
 * portrait. A mouse release reaches eventFilter, which lets the slider finish and calls
 * Command1_Click; that passes all six values to the session. In the other direction, the session's
 * portraitRestored signal runs ShowPortraitValues, which sets the sliders without applying
 * anything.
 */
#include "compose/ui/PartsPos.h"

#include "frame/ui/WindowRegistry.h"
#include "platform/system/MousePointer.h"
#include "platform/system/Twips.h"
#include "platform/ui/DialogFrameHints.h"
#include "platform/ui/FramePlace.h"
#include "platform/ui/TaskbarHint.h"
#include "platform/ui/TwipsPlace.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace compose {

namespace {

constexpr int kPartsPosWidthTwips = 5205;
constexpr int kPartsPosHeightTwips = 5130;
// The place on screen at every load; this window does not store where it was moved to.
constexpr int kLeftTwips = 5500;
constexpr int kTopTwips = 500;
constexpr int kPartsPosSliderWidthTwips = 2775;
constexpr int kFrameWidthTwips = 4935;
constexpr int kFrameHeightTwips = 1455;

// The three frames share one size. With tops at 120, 1800 and 3480 and a height of 1455 twips, 225
// twips stay free between them, and the last ends at 4935 of the window's 5130.
QGroupBox* AddFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(platform::TwipsRect(left, top, kFrameWidthTwips, kFrameHeightTwips));
    return frame;
}

// The caption in front of a slider and the names of its two ends, under them. The drawn
// slider is kept low so that these names clear the slider below.
constexpr int kDrawnSliderPixels = 22;

// Places count from the parent frame, as the slider's own do, so both calls must be given the same
// left and top.
void LabelSlider(QWidget* parent, int sliderLeft, int sliderTop, const QString& caption, const QString& low,
                 const QString& high) {
    platform::PlaceAtTwips(new QLabel(caption, parent), 120, sliderTop + 45);
    // The slider's height is in pixels, so it is added after the conversion. At 15 twips to the
    // pixel a slider at 240 starts at 16 and its end names at 38, which leaves 18 pixels before
    // the next slider at 840, pixel 56.
    const int under = platform::TwipsToPixels(sliderTop) + kDrawnSliderPixels;
    auto* lowLabel = new QLabel(low, parent);
    lowLabel->adjustSize();
    lowLabel->move(platform::TwipsToPixels(sliderLeft), under);
    auto* highLabel = new QLabel(high, parent);
    // The width is read below to align the name with the slider's right end, so the label must
    // have its final size first.
    highLabel->adjustSize();
    highLabel->move(platform::TwipsToPixels(sliderLeft + kPartsPosSliderWidthTwips) - highLabel->width(),
                    under);
}

} // namespace

PartsPos::PartsPos(frame::PelmoraSession& session, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session) {
    setObjectName(QStringLiteral("PartsPos"));
    platform::KeepOutOfTaskbar(*this);
    platform::KeepDialogFrame(*this, platform::CloseBox::Shown);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("似顔絵調整"));
    setFixedSize(platform::TwipsToPixels(kPartsPosWidthTwips), platform::TwipsToPixels(kPartsPosHeightTwips));
    BuildFaceFrame();
    QWidget* eyes = BuildPairFrame(QStringLiteral("目"), 1800, QStringLiteral("離れ目"),
                                   QStringLiteral("より目"), 825, Slider3);
    eyes->setObjectName(QStringLiteral("Frame2_0"));
    QWidget* brows = BuildPairFrame(QStringLiteral("まゆげ"), 3480, QStringLiteral("離れ眉"),
                                    QStringLiteral("より眉"), 840, Slider4);
    brows->setObjectName(QStringLiteral("Frame2_1"));
    // AddFrame puts every frame at 120 twips; this one is shifted to 105 and keeps its top.
    brows->move(platform::TwipsToPixels(105), brows->y());
    session_.Registry.Register(this);
    // Qt drops this connection when the window is destroyed, so a later restore does not call a
    // closed window.
    connect(&session_, &frame::PelmoraSession::portraitRestored, this, &PartsPos::ShowPortraitValues);
}

void PartsPos::BuildFaceFrame() {
    QGroupBox* frame = AddFrame(this, QStringLiteral("Frame1"), QStringLiteral("輪郭"), 120, 120);
    // The face sliders stand at 1680,360 and 1680,960 on the window, over this frame.
    constexpr int kSliderLeft = 1560;
    // The places are the window's less the frame's own 120 twips: 1680 becomes 1560, and 360
    // becomes 240.
    Slider1 = AddSlider(frame, kSliderLeft, 240, -2, 2, 1);
    Slider2 = AddSlider(frame, kSliderLeft, 840, -2, 2, 1);
    LabelSlider(frame, kSliderLeft, 240, QStringLiteral("幅："), QStringLiteral("狭い"),
                QStringLiteral("広い"));
    LabelSlider(frame, kSliderLeft, 840, QStringLiteral("高さ："), QStringLiteral("短い"),
                QStringLiteral("長い"));
}

// Fills the caller's array through the reference: element 0 is the spacing and element 1 the
// angle, the order in which ShowPortraitValues and Sliders use them. The frame gets no object name
// here; the constructor sets it.
QWidget* PartsPos::BuildPairFrame(const QString& caption, int top, const QString& apart,
                                  const QString& closer, int angleTop, QSlider* (&sliders)[2]) {
    QGroupBox* frame = AddFrame(this, QString(), caption, 120, top);
    constexpr int kSliderLeft = 1575;
    constexpr int kAngleTick = 45;
    sliders[0] = AddSlider(frame, kSliderLeft, 255, -2, 2, 1);
    // The 45 sets only the ticks and the page step. Dragging or the arrow keys can still give
    // values between, such as 46.
    sliders[1] = AddSlider(frame, kSliderLeft, angleTop, -180, 180, kAngleTick);
    LabelSlider(frame, kSliderLeft, 255, QStringLiteral("位置："), apart, closer);
    LabelSlider(frame, kSliderLeft, angleTop, QStringLiteral("角度："), QStringLiteral("-180"),
                QStringLiteral("180"));
    return frame;
}

QSlider* PartsPos::AddSlider(QWidget* parent, int left, int top, int minimum, int maximum, int tickEvery) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setGeometry(platform::TwipsToPixels(left), platform::TwipsToPixels(top),
                        platform::TwipsToPixels(kPartsPosSliderWidthTwips), kDrawnSliderPixels);
    // QSlider keeps later values within this range, so setting 200 on an angle slider would leave
    // it at 180.
    slider->setRange(minimum, maximum);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(tickEvery);
    slider->setPageStep(tickEvery);
    slider->installEventFilter(this);
    return slider;
}

void PartsPos::Form_Load() {
    platform::PlaceFrameAt(*this,
                           QPoint(platform::TwipsToPixels(kLeftTwips), platform::TwipsToPixels(kTopTwips)));
    ShowPortraitValues();
}

void PartsPos::ShowPortraitValues() {
    const frame::FaceSliders values = frame::FaceSlidersOf(session_.Portrait());
    const std::pair<QSlider*, int> settings[] = {
        {Slider1, values.faceWidth},   {Slider2, values.faceHeight},     {Slider3[0], values.eyeSpacing},
        {Slider3[1], values.eyeAngle}, {Slider4[0], values.browSpacing}, {Slider4[1], values.browAngle}};
    for (const auto& [slider, value] : settings) {
        // Silences one slider for one pass of the loop. The slider still redraws, as that does not
        // depend on its signals.
        const QSignalBlocker quiet(slider);
        slider->setValue(value);
    }
}

// The values are matched to the fields by position. All are ints, so the compiler would not notice
// two of them swapped.
frame::FaceSliders PartsPos::Sliders() const {
    return {Slider1->value(),    Slider2->value(),    Slider3[0]->value(),
            Slider3[1]->value(), Slider4[0]->value(), Slider4[1]->value()};
}

// Any mouse release on any slider applies every slider; keyboard moves wait for one.
bool PartsPos::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QSlider*>(watched)) {
        auto* slider = static_cast<QSlider*>(watched);
        // The slider settles its value on the release before the update reads it.
        slider->event(event);
        Command1_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The inner block ends the hourglass before the window is activated. All six sliders are read
// here, so a value set earlier by keyboard goes along with the slider just released.
void PartsPos::Command1_Click() {
    {
        const platform::HourglassPointer hourglass;
        session_.AdjustFace(Sliders());
    }
    activateWindow();
}

} // namespace compose
