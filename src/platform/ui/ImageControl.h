#pragma once

#include "platform/picture/Picture.h"

#include <QRectF>
#include <QWidget>

namespace platform {

// The picture control every window uses: it holds one picture, paints it itself into its display
// rectangle, and carries the marked region, the floating piece and the rubber band of the canvas.
//
// Units: the region and the source rectangles are in picture pixels; the display rectangles, the
// floating piece and the rubber band in the control's scale units (ScaleMode 1 twips, 3 pixels);
// mouse positions in twips whatever the scale, 15 twips to the pixel.
class ImageControl : public QWidget {
    Q_OBJECT

public:
    enum ScaleUnit { kScaleTwips = 1, kScalePixels = 3 };
    enum AppearanceStyle { kAppearanceFlat = 0, kAppearanceRaised = 1 };

    explicit ImageControl(QWidget* parent = nullptr);

    // The picture. Assigning copies the other picture (Change is raised); clearing frees it.
    const Picture& Bitmap() const { return picture_; }
    void SetBitmap(const Picture& picture);
    void ClearBitmap();
    bool HasBitmap() const { return !picture_.IsNull(); }
    int BitmapWidth() const { return picture_.Width(); }
    int BitmapHeight() const { return picture_.Height(); }
    int BitmapBits() const { return picture_.Bits(); }
    bool IsGray() const { return picture_.IsGray(); }
    ImagingError CreateBlankBitmap(int width, int height, int bits);

    // Operations on the held picture, in place; each returns kImagingOk or the imaging error and repaints.
    ImagingError Fill(QRgb colour);
    ImagingError Combine(double dstLeft, double dstTop, double dstWidth, double dstHeight,
                         const Picture& source, double srcLeft, double srcTop, int flags);
    ImagingError Rotate(int angle, bool resize, QRgb fill);
    ImagingError Size(int width, int height, int flags);
    ImagingError Flip();
    ImagingError Reverse();
    ImagingError Saturation(int change);
    ImagingError GammaCorrect(int gamma);
    ImagingError Hue(int degrees);
    ImagingError Intensity(int change);
    ImagingError Invert();
    // Any other operation of the imaging layer: `op(Picture&)` returning its error code.
    template <class Op> ImagingError Modify(Op op) {
        const ImagingError result = op(picture_);
        PictureEdited();
        return result;
    }

    // Units and sizes.
    int ScaleMode() const { return scaleMode_; }
    void SetScaleMode(int mode);
    double ScaleWidth() const { return ToScale(width()); }
    double ScaleHeight() const { return ToScale(height()); }

    // Where the picture is shown: the source rectangle of the picture appears in the display rectangle;
    // the clip rectangles limit what is painted. A new picture size resets all four to 1:1 at (0, 0).
    void SetDisplayRect(double left, double top, double width, double height);
    void SetDisplayClipRect(double left, double top, double width, double height);
    void SetSourceRect(double left, double top, double width, double height);
    void SetSourceClipRect(double left, double top, double width, double height);
    double DisplayLeft() const { return ToScale(display_.left()); }
    double DisplayTop() const { return ToScale(display_.top()); }
    double DisplayWidth() const { return ToScale(display_.width()); }
    double DisplayHeight() const { return ToScale(display_.height()); }
    double SourceLeft() const { return source_.left(); }
    double SourceTop() const { return source_.top(); }
    double SourceWidth() const { return source_.width(); }
    double SourceHeight() const { return source_.height(); }
    void ForceRepaint() { repaint(); }
    // While false, operations do not schedule a repaint; ForceRepaint still paints.
    bool AutoRepaint() const { return autoRepaint_; }
    void SetAutoRepaint(bool on) { autoRepaint_ = on; }
    int Appearance() const { return appearance_; }
    void SetAppearance(int appearance);

    // The marked region: one rectangle in picture pixels, framed while RgnFrameStyle is not 0.
    void MakeRectRgn(double left, double top, double width, double height);
    void ClearRgn();
    bool HasRgn() const { return hasRgn_; }
    int RgnFrameStyle() const { return rgnFrameStyle_; }
    void SetRgnFrameStyle(int style);
    bool IsPointInRgn(double x, double y) const { return hasRgn_ && rgn_.contains(x, y); }
    double RgnLeft() const { return rgn_.left(); }
    double RgnTop() const { return rgn_.top(); }
    double RgnWidth() const { return rgn_.width(); }
    double RgnHeight() const { return rgn_.height(); }

    // The floating piece: a picture shown over the main one in its own rectangle.
    const Picture& FloatBitmap() const { return float_; }
    void SetFloatBitmap(const Picture& picture);
    void ClearFloatBitmap();
    bool HasFloatBitmap() const { return !float_.IsNull(); }
    void SetFloatRect(double left, double top, double width, double height);
    double FloatLeft() const { return ToScale(floatRect_.left()); }
    double FloatTop() const { return ToScale(floatRect_.top()); }
    double FloatWidth() const { return ToScale(floatRect_.width()); }
    double FloatHeight() const { return ToScale(floatRect_.height()); }
    bool FloatVisible() const { return floatVisible_; }
    void SetFloatVisible(bool visible);
    bool IsPointInFloat(double x, double y) const;

    // The rubber band: a dashed rectangle drawn over everything.
    void SetRubRect(double left, double top, double width, double height);
    double RubLeft() const { return ToScale(rub_.left()); }
    double RubTop() const { return ToScale(rub_.top()); }
    double RubWidth() const { return ToScale(rub_.width()); }
    double RubHeight() const { return ToScale(rub_.height()); }
    bool RubVisible() const { return rubVisible_; }
    void SetRubVisible(bool visible);

    // Mouse buttons and shift keys as the events report them.
    enum Button { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
    enum Shift { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

signals:
    void Change(); // the control received another picture (assigned, cleared, created)
    void Click();
    void DblClick(); // follows exactly one Click
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    double ToScale(double pixels) const;
    double FromScale(double units) const;
    QRectF RectFromScale(double left, double top, double width, double height) const;
    QRectF SourceToWidget(const QRectF& source) const;
    // After any change of the picture: a new size resets the rectangles, then the control repaints.
    void PictureEdited();
    void EmitMouse(QMouseEvent* event, void (ImageControl::*signal)(int, int, double, double), int button);

    Picture picture_;
    Picture float_;
    int scaleMode_ = kScalePixels;
    bool autoRepaint_ = true;
    int appearance_ = kAppearanceFlat;
    QRectF display_, displayClip_, source_, sourceClip_; // display rectangles kept in pixels
    QSize rectsFor_;                                     // the picture size the rectangles were reset for
    bool hasRgn_ = false;
    QRectF rgn_;
    int rgnFrameStyle_ = 0;
    QRectF floatRect_, rub_; // pixels
    bool floatVisible_ = false;
    bool rubVisible_ = false;
    bool releaseEndsDoubleClick_ = false;
};

} // namespace platform
