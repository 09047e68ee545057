/*
 * Checks the blank base picture that is handed out at the size a canvas asks for. The base is
 * loaded in encoded form, and SizedTo gives a resampled copy or an imaging error.
 */
#include "frame/composition/BaseCanvas.h"
#include "platform/data/PictureCodec.h"
#include "platform/picture/Combine.h"
#include "platform/picture/Resample.h"

#include <gtest/gtest.h>

namespace {

// The colours change with both x and y, so a shifted or badly scaled copy shows up; the seed makes
// two bases differ.
platform::Picture Gradient(int seed) {
    QImage image(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb((x * seed) & 0xFF, (y * 3) & 0xFF, (x + y + seed) & 0xFF));
        }
    }
    return platform::Picture(image, 24);
}

// Takes the picture by value, so resizing leaves the caller's original at 300 x 300 for the next
// size.
QImage Resampled(platform::Picture picture, int width, int height) {
    EXPECT_EQ(platform::Size(picture, width, height, platform::kSizeResample), platform::kImagingOk);
    return picture.pixels();
}

// The copies kept per canvas size must match a fresh resample, survive drawing on what they gave,
// and go as soon as the stored base changes.
TEST(BaseCanvasTest, GivesTheStoredBaseAtEachCanvasSizeUntilItChanges) {
    frame::BaseCanvas base;
    const platform::Picture first = Gradient(5), second = Gradient(9);
    base.Load(platform::EncodePicture(first));
    // The first round asks for each size afresh; the second would reveal marks left on a kept copy
    // by the drawing below.
    for (int round = 0; round < 2; ++round) {
        for (const QSize size : {QSize(575, 395), QSize(300, 300), QSize(300, 395)}) {
            platform::Picture canvas;
            ASSERT_EQ(base.SizedTo(size.width(), size.height(), canvas), platform::kImagingOk);
            EXPECT_EQ(canvas.pixels(), Resampled(first, size.width(), size.height()));
            ASSERT_EQ(platform::Combine(canvas, 0, 0, 50, 50, second, 0, 0, 800), platform::kImagingOk);
        }
    }
    base.Load(platform::EncodePicture(second));
    platform::Picture canvas;
    // This size was already given for the first base, so an outdated copy would be caught here.
    ASSERT_EQ(base.SizedTo(575, 395, canvas), platform::kImagingOk);
    EXPECT_EQ(canvas.pixels(), Resampled(second, 575, 395));
}

TEST(BaseCanvasTest, AnUndecodableBaseIsAnImagingError) {
    frame::BaseCanvas base(Gradient(5));
    // The valid base from the constructor must not be handed out in place of the failed one.
    base.Load(QByteArray("not a picture"));
    platform::Picture canvas;
    EXPECT_NE(base.SizedTo(575, 395, canvas), platform::kImagingOk);
}

} // namespace
