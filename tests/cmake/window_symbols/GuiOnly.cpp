// A model file that uses Qt Core and Gui only, as a model may.
#include <QImage>
#include <QPainter>

namespace fixture {

QImage Filled(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    return image;
}

} // namespace fixture
