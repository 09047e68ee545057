/*
 * Makes the part records and pictures that canvas tests work on. PutPart derives the record and
 * both pictures from one box, so they agree.
 */
#include "CanvasFixture.h"

#include <QPainter>

namespace {

platform::Picture Filled(QColor background, QRect box, QColor inside) {
    QImage pixels(300, 300, QImage::Format_RGB32);
    pixels.fill(background);
    // The temporary painter ends with this statement, so painting is finished before the pixels
    // are handed on.
    QPainter(&pixels).fillRect(box, inside);
    return platform::Picture(pixels, 24);
}

} // namespace

void PutPart(frame::PortraitState& state, frame::PartPictures& pictures, int c, int x, int y, int width,
             int height, QColor colour) {
    frame::PartRecord& part = state.Parts_Big[c];
    part = frame::PartRecord{};
    part.FileNo = 1;
    part.X = part.StdX = static_cast<int16_t>(x);
    part.Y = part.StdY = static_cast<int16_t>(y);
    part.Width = static_cast<int16_t>(width);
    part.Height = static_cast<int16_t>(height);
    const QRect box(x, y, width, height);
    // The mask is black inside the box on white; the main picture has the colour inside on black.
    pictures.Part_Lead[frame::MaskIndex(c)] = Filled(Qt::white, box, Qt::black);
    pictures.Part_Lead[frame::MainIndex(c)] = Filled(Qt::black, box, colour);
}

platform::Picture WhiteBase(int width, int height) {
    QImage pixels(width, height, QImage::Format_RGB32);
    pixels.fill(Qt::white);
    return platform::Picture(pixels, 24);
}
