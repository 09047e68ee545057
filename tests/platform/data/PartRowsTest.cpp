// The part pictures of a portrait are decoded side by side: each row must get back its own.
#include "common/PartRow.h"
#include "platform/data/PictureCodec.h"

#include <gtest/gtest.h>

namespace {

platform::Picture Filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return platform::Picture(image, 24);
}

// Each row has its own number, width and colours, so a mix-up shows wherever it happens. Row 7 is
// 47 pixels wide with main colour (7, 0, 0) and mask colour (0, 7, 0): a neighbour's picture
// differs in width and colour, and a swapped main and mask differ in the colour channel.
TEST(PartRows, RowsDecodedTogetherKeepTheirOwnPicturesAndNumbers) {
    std::vector<common::StoredPartRow> stored;
    for (int i = 0; i < 60; ++i) {
        common::StoredPartRow row;
        row.row.FileNo = static_cast<int16_t>(i);
        row.row.Width = static_cast<int16_t>(40 + i);
        row.main = platform::EncodePicture(Filled(40 + i, 30, qRgb(i, 0, 0)), {});
        row.mask = platform::EncodePicture(Filled(40 + i, 30, qRgb(0, i, 0)), {});
        stored.push_back(row);
    }
    const std::vector<common::PartRow> rows = common::DecodePartRows(stored);
    ASSERT_EQ(rows.size(), stored.size());
    for (int i = 0; i < 60; ++i) {
        const common::PartRow& row = rows[static_cast<size_t>(i)];
        EXPECT_EQ(row.FileNo, i);
        EXPECT_EQ(row.Width, 40 + i);
        // An ASSERT, because the pixel reads below need a decoded picture that contains point (3,
        // 3).
        ASSERT_EQ(row.Main.Width(), 40 + i);
        EXPECT_EQ(row.Main.pixels().pixel(3, 3), qRgb(i, 0, 0));
        EXPECT_EQ(row.Mask.pixels().pixel(3, 3), qRgb(0, i, 0));
    }
}

TEST(PartRows, ARowWithoutPicturesHasNone) {
    // Empty stored bytes stand for "no picture" and give null pictures, not a decoding error.
    const std::vector<common::PartRow> rows = common::DecodePartRows({common::StoredPartRow{}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0].Main.IsNull());
    EXPECT_TRUE(rows[0].Mask.IsNull());
}

} // namespace
