// A picture saved twice gives the same bytes, whatever the memory the writer is handed held, and
// the file shows the picture to other programs.
#include "PictureFixtures.h"

#include "platform/picture/ColorOps.h"
#include "platform/picture/ImageFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <malloc.h>

using namespace platform;

namespace {

// The bytes of a save made while every block malloc hands out starts as the complement of `fill`
// (glibc's perturbation); empty when the save failed.
QByteArray SavedOverHeapOf(int fill, const Picture& picture, const QString& path, int format, int bits) {
    mallopt(M_PERTURB, fill);
    const SaveOutcome outcome = Save(picture, path, format, bits, 0, 0);
    mallopt(M_PERTURB, 0);
    return outcome.ok() ? fixtures::ReadFileBytes(path) : QByteArray();
}

// 1-bit files keep bits after the last pixel of each row when the width is no multiple of 8.
TEST(SameBytesAgainstTools, OneBitFilesOfAnOddWidthAreTheSameWhateverMemoryHeld) {
    const bool tools = QFile::exists(fixtures::kImageMagick);
    const Picture picture = fixtures::Stripes(2, 1, 13, 5);
    QTemporaryDir dir;
    for (const auto& [format, name] : {std::pair{kFormatPng, "mono.png"},
                                       {kFormatWbmp, "mono.wbmp"},
                                       {kFormatPnm, "mono.pbm"},
                                       {kFormatXbm, "mono.xbm"}}) {
        const QString path = dir.filePath(name);
        const QByteArray first = SavedOverHeapOf(0x55, picture, path, format, 1);
        ASSERT_FALSE(first.isEmpty()) << name;
        EXPECT_EQ(SavedOverHeapOf(0xAA, picture, path, format, 1), first) << name;
        Picture loaded;
        ASSERT_EQ(Load(path, 0, 0, -1, loaded), kImagingOk) << name;
        EXPECT_EQ(loaded.pixels(), picture.pixels()) << name;
        if (tools) {
            EXPECT_EQ(fixtures::DecodedByImageMagick(path), picture.pixels()) << name;
        }
    }
}

// 8-bit PNM is grey: the grey of the Grayscale command, the same on every machine.
TEST(SameBytesAgainstTools, GreyPnmOfAColourPictureHoldsTheGrayscaleCommandsGreys) {
    const Picture colour = fixtures::Gradient();
    Picture grey = colour;
    ASSERT_EQ(Grayscale(grey, 8), kImagingOk);
    QTemporaryDir dir;
    const QString path = dir.filePath("grey.pgm");
    ASSERT_EQ(Save(colour, path, kFormatPnm, 8, 0, 0), kImagingOk);
    Picture loaded;
    ASSERT_EQ(Load(path, 0, 0, -1, loaded), kImagingOk);
    EXPECT_EQ(loaded.pixels(), grey.pixels());
    if (QFile::exists(fixtures::kImageMagick)) {
        EXPECT_EQ(fixtures::DecodedByImageMagick(path), grey.pixels());
    }
}

} // namespace
