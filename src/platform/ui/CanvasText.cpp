/*
 * Lays a transparent child widget over an image control to show text above its picture. The layer
 * is made at the first ShowCanvasText and found again by its object name, so the control needs no
 * knowledge of it. Clearing only empties its image; the widget stays for the next text and goes
 * with its parent.
 */
#include "platform/ui/CanvasText.h"

#include "platform/system/Twips.h"
#include "platform/ui/ImageControl.h"

#include <QEvent>
#include <QPainter>

namespace platform {

namespace {

const QString kLayerName = QStringLiteral("CanvasTextLayer");

// A transparent child covering the control: it shows its text image where the control shows
// the picture, and lets every mouse event through to the control.
class TextLayer : public QWidget {
public:
    explicit TextLayer(ImageControl& control) : QWidget(&control), control_(control) {
        setObjectName(kLayerName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(control.rect());
        // A child does not follow its parent's size, so the filter watches for the control's
        // resizes.
        control.installEventFilter(this);
        // A child added to a parent that is already visible stays hidden until it is shown.
        show();
    }

    const QImage& Image() const { return image_; }

    void Show(const QImage& image) {
        image_ = image;
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &control_ && event->type() == QEvent::Resize) {
            setGeometry(control_.rect());
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        if (image_.isNull()) {
            return;
        }
        // The display rectangle comes in the control's scale unit, but painting needs pixels: 3000
        // twips become 200. The source rectangle is in picture pixels in either mode. Both are
        // read at each paint, so the text follows the picture's zoom and scroll.
        const double perUnit = control_.ScaleMode() == ImageControl::kScaleTwips ? 1.0 / kTwipsPerPixel : 1.0;
        const QRectF display(control_.DisplayLeft() * perUnit, control_.DisplayTop() * perUnit,
                             control_.DisplayWidth() * perUnit, control_.DisplayHeight() * perUnit);
        const QRectF source(control_.SourceLeft(), control_.SourceTop(), control_.SourceWidth(),
                            control_.SourceHeight());
        if (display.isEmpty() || source.isEmpty()) {
            return;
        }
        QPainter painter(this);
        painter.setClipRect(display);
        painter.drawImage(display, image_, source);
    }

private:
    ImageControl& control_;
    QImage image_;
};

TextLayer* FindLayer(const ImageControl& control) {
    // TextLayer declares no Q_OBJECT, so the search goes by QWidget and name, and the dynamic_cast
    // confirms the type.
    return dynamic_cast<TextLayer*>(control.findChild<QWidget*>(kLayerName, Qt::FindDirectChildrenOnly));
}

} // namespace

void ClearCanvasText(ImageControl& control) {
    if (TextLayer* layer = FindLayer(control)) {
        layer->Show(QImage());
    }
}

void ShowCanvasText(ImageControl& control, const QImage& layer) {
    if (layer.isNull()) {
        ClearCanvasText(control);
        return;
    }
    TextLayer* shown = FindLayer(control);
    if (!shown) {
        shown = new TextLayer(control);
    }
    shown->Show(layer);
}

QImage CanvasTextLayer(const ImageControl& control) {
    const TextLayer* layer = FindLayer(control);
    return layer ? layer->Image() : QImage();
}

} // namespace platform
