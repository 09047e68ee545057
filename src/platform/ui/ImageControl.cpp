/*
 * Shows a picture in a widget with a region frame, a floating picture and a rubber band over it,
 * and reports the mouse as signals. Setters store their values and schedule a repaint; paintEvent
 * then draws everything from that state. Display, float and rubber-band rectangles arrive in the
 * scale unit and are kept in widget pixels, while source and region rectangles are in picture
 * pixels, and SourceToWidget joins the two systems. A changed picture passes through
 * PictureEdited, which refits the rectangles when its size is new.
 */
#include "platform/ui/ImageControl.h"

#include "platform/picture/ColorOps.h"
#include "platform/picture/Combine.h"
#include "platform/picture/Mirror.h"
#include "platform/picture/Resample.h"
#include "platform/picture/Rotate.h"
#include "platform/system/Twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace platform {

namespace {

// One button, for presses and releases; buttons other than these three give 0.
int ButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return ImageControl::kLeftButton;
    case Qt::RightButton:
        return ImageControl::kRightButton;
    case Qt::MiddleButton:
        return ImageControl::kMiddleButton;
    default:
        return 0;
    }
}

// The buttons held during a move, added as bits, so left and right together give the sum of both
// codes.
int ButtonsCode(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? ImageControl::kLeftButton : 0) |
           (buttons & Qt::RightButton ? ImageControl::kRightButton : 0) |
           (buttons & Qt::MiddleButton ? ImageControl::kMiddleButton : 0);
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? ImageControl::kShiftKey : 0) |
           (modifiers & Qt::ControlModifier ? ImageControl::kCtrlKey : 0) |
           (modifiers & Qt::AltModifier ? ImageControl::kAltKey : 0);
}

} // namespace

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    // Qt does not clear the background for an opaque widget, so paintEvent has to fill the whole
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held; with it, MouseMove also
    // comes with button code 0.
    setMouseTracking(true);
}

void ImageControl::SetBitmap(const Picture& picture) {
    picture_ = picture;
    // Runs after the assignment, as it reads the new size, and before Change, so that listeners
    // already find the rectangles fitted to the new picture.
    PictureEdited();
    emit Change();
}

void ImageControl::ClearBitmap() {
    // Clearing an empty control emits no Change.
    if (picture_.IsNull()) {
        return;
    }
    picture_.Clear();
    PictureEdited();
    emit Change();
}

ImagingError ImageControl::CreateBlankBitmap(int width, int height, int bits) {
    const ImagingError result = picture_.CreateBlank(width, height, bits);
    // The error converts to false on success; a failed creation emits no Change and leaves the
    // rectangles alone.
    if (!result) {
        PictureEdited();
        emit Change();
    }
    return result;
}

ImagingError ImageControl::Fill(QRgb colour) {
    return Modify([colour](Picture& p) { return p.Fill(colour); });
}

ImagingError ImageControl::Combine(double dstLeft, double dstTop, double dstWidth, double dstHeight,
                                   const Picture& source, double srcLeft, double srcTop, int flags) {
    return Modify([&](Picture& p) {
        return platform::Combine(p, dstLeft, dstTop, dstWidth, dstHeight, source, srcLeft, srcTop, flags);
    });
}

ImagingError ImageControl::Rotate(int angle, bool resize, QRgb fill) {
    return Modify([&](Picture& p) { return platform::Rotate(p, angle, resize, fill); });
}

ImagingError ImageControl::Size(int width, int height, int flags) {
    return Modify([&](Picture& p) { return platform::Size(p, width, height, flags); });
}

ImagingError ImageControl::Flip() {
    return Modify([](Picture& p) { return platform::Flip(p); });
}

ImagingError ImageControl::Reverse() {
    return Modify([](Picture& p) { return platform::Reverse(p); });
}

ImagingError ImageControl::Saturation(int change) {
    return Modify([change](Picture& p) { return platform::Saturation(p, change); });
}

ImagingError ImageControl::GammaCorrect(int gamma) {
    return Modify([gamma](Picture& p) { return platform::GammaCorrect(p, gamma); });
}

ImagingError ImageControl::Hue(int degrees) {
    return Modify([degrees](Picture& p) { return platform::Hue(p, degrees); });
}

ImagingError ImageControl::Intensity(int change) {
    return Modify([change](Picture& p) { return platform::Intensity(p, change); });
}

ImagingError ImageControl::Invert() {
    return Modify([](Picture& p) { return platform::Invert(p); });
}

void ImageControl::PictureEdited() {
    const QSize size(picture_.Width(), picture_.Height());
    // Only a new size resets the rectangles, so a zoom or scroll position survives an edit such as
    // Fill or Invert. When a 640x480 picture gives way to a 300x200 one, all four become (0, 0,
    // 300, 200): the whole picture at its natural size. The region, float and rubber band keep
    // their places.
    if (size != rectsFor_) {
        rectsFor_ = size;
        source_ = sourceClip_ = display_ = displayClip_ = QRectF(QPointF(0, 0), QSizeF(size));
    }
    if (autoRepaint_) {
        update();
    }
}

void ImageControl::SetScaleMode(int mode) {
    // Other values are ignored. A switch moves nothing on screen, as the stored rectangles are in
    // pixels; it changes only how later values are read.
    if (mode == kScaleTwips || mode == kScalePixels) {
        scaleMode_ = mode;
    }
}

double ImageControl::ToScale(double pixels) const {
    return scaleMode_ == kScaleTwips ? pixels * kTwipsPerPixel : pixels;
}

double ImageControl::FromScale(double units) const {
    return scaleMode_ == kScaleTwips ? units / kTwipsPerPixel : units;
}

QRectF ImageControl::RectFromScale(double left, double top, double width, double height) const {
    // In twips mode (150, 300, 1500, 750) becomes (10, 20, 100, 50). Fractions are kept, since
    // nothing is rounded here.
    return QRectF(FromScale(left), FromScale(top), FromScale(width), FromScale(height));
}

void ImageControl::SetDisplayRect(double left, double top, double width, double height) {
    display_ = RectFromScale(left, top, width, height);
    update();
}

void ImageControl::SetDisplayClipRect(double left, double top, double width, double height) {
    displayClip_ = RectFromScale(left, top, width, height);
    update();
}

void ImageControl::SetSourceRect(double left, double top, double width, double height) {
    // Picture pixels whatever the scale mode, so no conversion, unlike the display rectangle.
    source_ = QRectF(left, top, width, height);
    update();
}

void ImageControl::SetSourceClipRect(double left, double top, double width, double height) {
    sourceClip_ = QRectF(left, top, width, height);
    update();
}

void ImageControl::SetAppearance(int appearance) {
    // Anything but the raised value counts as flat.
    appearance_ = appearance == kAppearanceRaised ? kAppearanceRaised : kAppearanceFlat;
    update();
}

void ImageControl::MakeRectRgn(double left, double top, double width, double height) {
    // Kept in picture pixels, so the frame moves and grows with the picture as paintEvent maps it
    // anew each time.
    rgn_ = QRectF(left, top, width, height);
    hasRgn_ = true;
    update();
}

void ImageControl::ClearRgn() {
    hasRgn_ = false;
    rgn_ = QRectF();
    update();
}

void ImageControl::SetRgnFrameStyle(int style) {
    rgnFrameStyle_ = style;
    update();
}

void ImageControl::SetFloatBitmap(const Picture& picture) {
    float_ = picture;
    update();
}

void ImageControl::ClearFloatBitmap() {
    float_.Clear();
    update();
}

void ImageControl::SetFloatRect(double left, double top, double width, double height) {
    floatRect_ = RectFromScale(left, top, width, height);
    update();
}

void ImageControl::SetFloatVisible(bool visible) {
    floatVisible_ = visible;
    update();
}

bool ImageControl::IsPointInFloat(double x, double y) const {
    // The point is in the scale unit and is brought to the pixels of the float's rectangle.
    // Visibility is not asked: a hidden float can still be hit.
    return HasFloatBitmap() && floatRect_.contains(FromScale(x), FromScale(y));
}

void ImageControl::SetRubRect(double left, double top, double width, double height) {
    rub_ = RectFromScale(left, top, width, height);
    update();
}

void ImageControl::SetRubVisible(bool visible) {
    rubVisible_ = visible;
    update();
}

QRectF ImageControl::SourceToWidget(const QRectF& r) const {
    // An empty source rectangle has no scale and would divide by zero; the result is then an empty
    // rectangle.
    if (source_.width() <= 0 || source_.height() <= 0) {
        return {};
    }
    // With a source of (50, 0, 200, 100) shown at (0, 0, 400, 200) both factors are 2, so the
    // picture rectangle (60, 10, 30, 20) lands at (20, 20, 60, 40).
    const double sx = display_.width() / source_.width(), sy = display_.height() / source_.height();
    return QRectF(display_.left() + (r.left() - source_.left()) * sx,
                  display_.top() + (r.top() - source_.top()) * sy, r.width() * sx, r.height() * sy);
}

// The order of drawing is the stacking order: picture, region frame, float, rubber band, and the
// raised edge over them all.
void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (HasBitmap() && !display_.isEmpty() && !source_.isEmpty()) {
        painter.save();
        const QRectF visibleSource = source_.intersected(sourceClip_);
        // The source clip is in picture pixels and the display clip in widget pixels, so the first
        // is mapped before they are intersected. The clips only hide parts; the scale still comes
        // from the full display and source rectangles.
        painter.setClipRect(displayClip_.intersected(SourceToWidget(visibleSource)));
        const bool scaled = display_.size() != source_.size();
        // Smoothing is used only when the size changes, so a picture shown one to one keeps its
        // exact pixels.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, scaled);
        painter.drawImage(display_, picture_.pixels(), source_);
        // Drops the clip and the smoothing hint, which would otherwise apply to the float and the
        // frames as well.
        painter.restore();
    }
    if (hasRgn_ && rgnFrameStyle_ != 0) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        // A one-pixel outline covers a pixel more than the rectangle's width and height, so one is
        // taken off to keep the frame inside.
        painter.drawRect(SourceToWidget(rgn_).adjusted(0, 0, -1, -1));
    }
    if (floatVisible_ && HasFloatBitmap() && !floatRect_.isEmpty()) {
        painter.drawImage(floatRect_, float_.pixels());
    }
    if (rubVisible_) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rub_.adjusted(0, 0, -1, -1));
    }
    if (appearance_ == kAppearanceRaised) {
        qDrawShadePanel(&painter, rect(), palette(), false, 2);
    }
}

void ImageControl::EmitMouse(QMouseEvent* event, void (ImageControl::*signal)(int, int, double, double),
                             int button) {
    const QPointF at = event->position();
    // Positions go out in twips in either scale mode: pixel (10, 4) is reported as (150, 60).
    emit(this->*signal)(button, ShiftCode(event->modifiers()), at.x() * kTwipsPerPixel,
                        at.y() * kTwipsPerPixel);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    // A new press starts afresh, so a mark left by a double click whose release never arrived
    // cannot swallow the next Click.
    releaseEndsDoubleClick_ = false;
    EmitMouse(event, &ImageControl::MouseDown, ButtonCode(event->button()));
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
    EmitMouse(event, &ImageControl::MouseMove, ButtonsCode(event->buttons()));
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    EmitMouse(event, &ImageControl::MouseUp, ButtonCode(event->button()));
    // The release that ends a double click was already answered by DblClick.
    if (event->button() == Qt::LeftButton && !releaseEndsDoubleClick_ &&
        rect().contains(event->position().toPoint())) {
        // Follows MouseUp, and only when the left button is let go inside the control; dragging
        // out before the release gives MouseUp alone.
        emit Click();
    }
    releaseEndsDoubleClick_ = false;
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Qt sends press, release, double click, release. The second press is thus reported as
        // DblClick without a MouseDown, and the mark keeps the last release from adding a second
        // Click; its MouseUp is still sent.
        releaseEndsDoubleClick_ = true;
        emit DblClick();
    } else {
        // Other buttons have no double click here, so a quick second press counts as an ordinary
        // MouseDown.
        mousePressEvent(event);
    }
}

} // namespace platform
