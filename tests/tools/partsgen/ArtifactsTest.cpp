/*
 * Draws sample pictures from the shipped parts catalog and writes them as PNG files to a folder
 * fixed at build time. The rows are built once and shared by all the pictures. FaceWithVariants
 * recolours copies of them, and the test lays the resulting faces side by side on one sheet.
 */
#include "Catalog.h"
#include "ContactSheet.h"
#include "PartRows.h"
#include "ShippedFiles.h"
#include "common/Category.h"
#include "frame/composition/ColorVariant.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QString ArtifactPath(const QString& name) {
    // Done at each call, as mkpath also succeeds when the folder is already there.
    QDir().mkpath(QStringLiteral(PARTSGEN_ARTIFACTS_DIR));
    return QDir(QStringLiteral(PARTSGEN_ARTIFACTS_DIR)).filePath(name);
}

void ApplyVariant(QImage& image, int variant) {
    platform::Picture picture(image, 24);
    EXPECT_EQ(frame::ApplyColorVariant(picture, variant), platform::kImagingOk);
    // The recoloured pixels are put back into the caller's image; without this the variant would
    // not reach the row.
    image = picture.pixels();
}

QImage FaceWithVariants(const std::vector<partsgen::PartRow>& rows, int hair, int skin) {
    std::vector<partsgen::PartRow> recoloured;
    for (int category : common::kFaceCategories) {
        // A copy, so that one face's colours do not carry over to the next. Each face category
        // must have a full row for 1, since the result is dereferenced at once.
        partsgen::PartRow row = *partsgen::FindFullRow(rows, category, 1);
        if (common::IsHairCategory(category)) {
            ApplyVariant(row.pictures.main, hair);
        } else if (common::IsSkinCategory(category)) {
            ApplyVariant(row.pictures.main, skin);
        }
        recoloured.push_back(row);
    }
    // Pointers are taken only once `recoloured` is full, because push_back may move its elements
    // and leave earlier pointers dangling.
    std::vector<const partsgen::PartRow*> drawn;
    for (const auto& row : recoloured) {
        drawn.push_back(&row);
    }
    QImage canvas(300, 300, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    partsgen::ComposeOnto(canvas, drawn);
    return canvas;
}

} // namespace

// Pictures for a person to judge the look of the kit by; the test only checks they were written.
TEST(PartsgenArtifacts, WritesContactSheetAndComposedFaces) {
    const std::vector<partsgen::PartRow> rows = partsgen::BuildRows(partsgen::ShippedCatalog());
    EXPECT_EQ(
        partsgen::WriteImage(ArtifactPath("contact-sheet.png"), partsgen::RenderContactSheet(rows), "PNG"),
        "");
    EXPECT_EQ(partsgen::WriteImage(ArtifactPath("default-face.png"),
                                   partsgen::ComposeDefaultFace(rows, QSize(300, 300)), "PNG"),
              "");
    EXPECT_EQ(partsgen::WriteImage(ArtifactPath("default-figure.png"),
                                   partsgen::ComposeDefaultFace(rows, QSize(300, 395), {4}), "PNG"),
              "");
    EXPECT_EQ(partsgen::WriteImage(
                  ArtifactPath("dressed-figure.png"),
                  partsgen::ComposeDefaultFace(rows, QSize(575, 395), {1, 4, 8, 15, 16, 17, 18, 20, 22}),
                  "PNG"),
              "");
    // Three faces across and two down, each 300 x 300. The top row shows hair variants 3, 4 and 5
    // with skin 0; the bottom row shows skin variants 0, 1 and 2 with hair 5.
    QImage variants(900, 600, QImage::Format_RGB32);
    variants.fill(Qt::white);
    for (int i = 0; i < 3; ++i) {
        const QImage hair = FaceWithVariants(rows, 3 + i, 0);
        const QImage skin = FaceWithVariants(rows, 5, i);
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 300; ++x) {
                // For i = 2, pixel (10, 20) of the hair face lands at (610, 20) and that of the
                // skin face at (610, 320).
                variants.setPixel(300 * i + x, y, hair.pixel(x, y));
                variants.setPixel(300 * i + x, 300 + y, skin.pixel(x, y));
            }
        }
    }
    EXPECT_EQ(partsgen::WriteImage(ArtifactPath("colour-variants.png"), variants, "PNG"), "");
}
