/*
 * Checks the finished parts database row by row against the rules its readers rely on. The suite
 * loads and decodes every row once into a shared static list, and each test only reads it. Most
 * tests go through a grouping of that list by category and part number, in which the first row of
 * a part is its third-size version and the last its full-size one. That meaning of first and last
 * comes purely from the sort order of the query.
 */
#include "ShippedDatabase.h"
#include "Catalog.h"
#include "PartRows.h"
#include "common/PartsSchema.h"
#include "common/PartsTable.h"
#include "platform/data/Connection.h"
#include "platform/data/PictureCodec.h"
#include "platform/data/Statement.h"
#include "platform/system/Rounding.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// One database row with both pictures already decoded. The part count stays optional because a
// null in that column is meaningful: it is filled on the first row of a category and nowhere else.
struct StoredRow {
    int pictureId;
    int fileNo;
    QString whoMain;
    QImage main;
    QImage mask;
    QRect box;
    int optionId1;
    std::optional<int16_t> fileCnt;
};

// Reads every row back in the order the programs read them.
std::vector<StoredRow> ReadBack(const QString& path) {
    // Opened read-only, so running the tests cannot alter the file that ships.
    auto connection =
        platform::Connection::Open(path, platform::Connection::Mode::ReadOnly, common::PartsSchema());
    // The tests depend on this order. PictureID 0 comes out first as the header row, and who_main
    // as the last key puts the third-size row of a part before its full-size row.
    platform::Statement query(
        connection->handle(),
        "SELECT PictureID, FileNo, who_main, photo_main, photo_mask, X, Y, Width, Height, "
        "OptionID1, FileCnt FROM people ORDER BY PictureID, FileNo, who_main");
    std::vector<StoredRow> rows;
    while (query.Step()) {
        // The numbers are positions in the SELECT list and the values fill StoredRow in member
        // order, so a column added in the middle means changing the query, the struct and this
        // line together.
        rows.push_back({query.Value(0).ToInt16(), query.Value(1).ToInt16(), query.Value(2).ToText(),
                        platform::DecodePicture(query.Value(3).ToBytes()).pixels(),
                        platform::DecodePicture(query.Value(4).ToBytes()).pixels(),
                        QRect(query.Value(5).ToInt16(), query.Value(6).ToInt16(), query.Value(7).ToInt16(),
                              query.Value(8).ToInt16()),
                        query.Value(9).ToInt16(), query.Value(10).ToOptionalInt16()});
    }
    return rows;
}

class ShippedDatabase : public ::testing::Test {
protected:
    // The database the build laid out in the program folder: the very file that ships.
    static void SetUpTestSuite() {
        // Decoding every picture is done once for the whole suite rather than before each test.
        rows_ = new std::vector<StoredRow>(ReadBack(QStringLiteral(SHIPPED_DATABASE)));
    }
    static void TearDownTestSuite() { delete rows_; }

    // The rows of each part, keyed by (category, FileNo), in table order.
    static std::map<std::pair<int, int>, std::vector<const StoredRow*>> Parts() {
        // The pointers lead into rows_, so the map is usable only while that vector exists and is
        // not resized.
        std::map<std::pair<int, int>, std::vector<const StoredRow*>> parts;
        for (const StoredRow& row : *rows_) {
            // Row 0 is the blank base and belongs to no part.
            if (row.pictureId != 0) {
                parts[{row.pictureId, row.fileNo}].push_back(&row);
            }
        }
        return parts;
    }

    // Counts parts, not rows: a part stored in several rows is still one key in Parts() and adds
    // one.
    static std::map<int, int> PartCounts() {
        std::map<int, int> counts;
        for (const auto& [key, rows] : Parts()) {
            ++counts[key.first];
        }
        return counts;
    }

    static std::vector<StoredRow>* rows_;
};

std::vector<StoredRow>* ShippedDatabase::rows_ = nullptr;

// Looks at every seventh pixel in each direction, which on 575 x 395 means 83 columns by 57 rows,
// or 4731 samples. The expected value includes the alpha byte, so the pixels must be opaque as
// well as white.
TEST_F(ShippedDatabase, StartsWithTheWhiteBlankBase) {
    ASSERT_FALSE(rows_->empty());
    const StoredRow& header = rows_->front();
    EXPECT_EQ(header.pictureId, 0);
    EXPECT_EQ(header.main.size(), QSize(575, 395));
    for (int y = 0; y < header.main.height(); y += 7) {
        for (int x = 0; x < header.main.width(); x += 7) {
            ASSERT_EQ(header.main.pixel(x, y), 0xffffffffu);
        }
    }
    EXPECT_EQ(
        std::count_if(rows_->begin(), rows_->end(), [](const StoredRow& r) { return r.pictureId == 0; }), 1);
}

TEST_F(ShippedDatabase, HoldsEveryCategoryButTheUserImageWithAChoiceOfParts) {
    const std::map<int, int> counts = PartCounts();
    for (int category = 1; category <= common::kCategoryCount; ++category) {
        if (category == common::kUserImageCategory) {
            EXPECT_EQ(counts.count(category), 0u);
        } else {
            // The lookup is guarded because at() throws on a missing key; a category without parts
            // then reports as 0 under its own number.
            EXPECT_GE(counts.count(category) ? counts.at(category) : 0, 1) << "category " << category;
        }
    }
    for (int face : {3, 6, 7, 9, 11, 13, 14, 19}) {
        EXPECT_GE(counts.at(face), 12) << "category " << face;
    }
    // The other end of the range: at least one category must be small, with five parts or fewer.
    EXPECT_TRUE(std::any_of(counts.begin(), counts.end(), [](const auto& c) { return c.second <= 5; }));
}

TEST_F(ShippedDatabase, EachPartHasItsRowsInWhoMainOrderWithMatchingSizes) {
    for (const auto& [key, rows] : Parts()) {
        const auto [category, fileNo] = key;
        SCOPED_TRACE(testing::Message() << "category " << category << " part " << fileNo);
        // Has to be an ASSERT, because the steps below take the first and last row and compare
        // them as two sizes of one part.
        ASSERT_EQ(static_cast<int>(rows.size()), common::RowsPerPart(category));
        for (size_t i = 1; i < rows.size(); ++i) {
            // The strict comparison also refuses two rows of a part whose names differ only in
            // case.
            EXPECT_LT(rows[i - 1]->whoMain.toLower(), rows[i]->whoMain.toLower());
        }
        const StoredRow& third = *rows.front();
        const StoredRow& full = *rows.back();
        // 575 x 395 becomes 192 x 132, from 191.67 and 131.67. A third of a whole number never
        // ends in exactly one half, so the tie rule does not come into play here.
        const auto thirdOf = [](int v) { return static_cast<int>(platform::RoundHalfEven(v / 3.0)); };
        EXPECT_EQ(third.main.size(), QSize(thirdOf(full.main.width()), thirdOf(full.main.height())));
        EXPECT_EQ(third.box, QRect(thirdOf(full.box.x()), thirdOf(full.box.y()), thirdOf(full.box.width()),
                                   thirdOf(full.box.height())));
    }
}

TEST_F(ShippedDatabase, FullSizePicturesHaveTheirStandardCanvas) {
    for (const auto& [key, rows] : Parts()) {
        const int category = key.first;
        // Categories 1 and 22 fill the whole portrait, 4 and 5 use the tall figure canvas, and the
        // rest share the square face canvas. Only the full-size row is checked here; the
        // third-size one follows from the size test above.
        const QSize expected = category == 1 || category == 22  ? QSize(575, 395)
                               : category == 4 || category == 5 ? QSize(300, 395)
                                                                : QSize(300, 300);
        EXPECT_EQ(rows.back()->main.size(), expected) << "category " << category;
    }
}

TEST_F(ShippedDatabase, BoxesLieInsideTheirPicturesAndHoldTheWholeShape) {
    for (const StoredRow& row : *rows_) {
        SCOPED_TRACE(row.whoMain.toStdString());
        // Null images are 0 x 0, so two of them would pass the size comparison that follows; this
        // must be tested first.
        ASSERT_FALSE(row.main.isNull());
        ASSERT_EQ(row.main.size(), row.mask.size());
        EXPECT_FALSE(row.box.isEmpty());
        EXPECT_TRUE(row.main.rect().contains(row.box));
    }
}

TEST_F(ShippedDatabase, MasksArePureBlackAndWhiteAndMainPicturesBlackOutsideThem) {
    // The header row is included. Its white main picture can only pass where its mask is black.
    for (const StoredRow& row : *rows_) {
        SCOPED_TRACE(row.whoMain.toStdString());
        int stray = 0;
        for (int y = 0; y < row.mask.height(); ++y) {
            for (int x = 0; x < row.mask.width(); ++x) {
                // Drops the alpha byte so that only the colour counts. Black marks the shape and
                // white the area outside it.
                const QRgb mask = row.mask.pixel(x, y) & 0xffffff;
                if (mask != 0 && mask != 0xffffff) {
                    // A grey such as 0x808080 is stray by itself; a white mask pixel is stray when
                    // the main picture has any colour there. Counting them gives one result per
                    // row instead of one per pixel.
                    ++stray;
                } else if (mask == 0xffffff && (row.main.pixel(x, y) & 0xffffff) != 0) {
                    ++stray;
                }
            }
        }
        EXPECT_EQ(stray, 0);
    }
}

TEST_F(ShippedDatabase, EachCategoryCountsItsPartsOnItsFirstRowOnly) {
    const std::map<int, int> counts = PartCounts();
    std::set<int> seen;
    for (const StoredRow& row : *rows_) {
        if (row.pictureId == 0) {
            EXPECT_FALSE(row.fileCnt.has_value());
            continue;
        }
        // insert() reports true only the first time a category turns up, which in table order is
        // the first row of its lowest-numbered part. With 12 parts, that row must hold 12 and all
        // later rows of the category must hold null.
        if (seen.insert(row.pictureId).second) {
            ASSERT_TRUE(row.fileCnt.has_value()) << "category " << row.pictureId;
            EXPECT_EQ(*row.fileCnt, counts.at(row.pictureId));
        } else {
            EXPECT_FALSE(row.fileCnt.has_value()) << row.whoMain.toStdString();
        }
    }
}

TEST_F(ShippedDatabase, EyebrowsAndEyesHaveTheirPartnersUnderTheSameNumber) {
    const auto parts = Parts();
    for (const auto& [key, rows] : parts) {
        // A result of 0 means the category has no partner. Otherwise the same part number must
        // exist in the partner category.
        const int partner = common::PairPartner(key.first);
        if (partner != 0) {
            EXPECT_EQ(parts.count({partner, key.second}), 1u) << key.first << "/" << key.second;
        }
    }
}

// A chosen pair draws the left partner from the right part's pictures at the pair offsets; a
// reloaded portrait draws it from the partner's own rows. Both must show the same partner, and
// each picture must hold nothing outside the two boxes.
TEST_F(ShippedDatabase, LeftPartnersLieWhereAChosenPairPutsThem) {
    const auto parts = Parts();
    int pairs = 0;
    for (const auto& [key, right] : parts) {
        // A pair is entered only from the side whose partner has the next category number, so it
        // is compared once and not again from the other side.
        const int partnerCategory = key.first + 1;
        if (common::PairPartner(key.first) != partnerCategory) {
            continue;
        }
        ++pairs;
        SCOPED_TRACE(right.front()->whoMain.toStdString());
        const std::vector<const StoredRow*>& left = parts.at({partnerCategory, key.second});
        // Each size goes with its own offset: the first row with the third-size offset, the last
        // row with the full-size one.
        const struct {
            const StoredRow* right;
            const StoredRow* left;
            int offset;
        } sizes[] = {{right.front(), left.front(), common::kPartnerOffsetThird},
                     {right.back(), left.back(), common::kPartnerOffsetFull}};
        for (const auto& size : sizes) {
            // The partner sits to the left by the offset at the same height. With an offset of 60,
            // a box starting at x 180 gives a partner box starting at x 120.
            const QRect partnerBox = size.right->box.translated(-size.offset, 0);
            EXPECT_EQ(size.left->box, partnerBox);
            EXPECT_EQ(size.left->main.copy(partnerBox), size.right->main.copy(partnerBox));
            EXPECT_EQ(size.left->mask.copy(partnerBox), size.right->mask.copy(partnerBox));
            // Counts the black mask pixels of the right part's picture. Some must fall in the
            // partner box, or the partner was never drawn there, and none may fall outside both
            // boxes.
            int shapeInPartnerBox = 0;
            int shapeOutside = 0;
            for (int y = 0; y < size.right->mask.height(); ++y) {
                for (int x = 0; x < size.right->mask.width(); ++x) {
                    if ((size.right->mask.pixel(x, y) & 0xffffff) == 0) {
                        shapeInPartnerBox += partnerBox.contains(x, y) ? 1 : 0;
                        shapeOutside += partnerBox.contains(x, y) || size.right->box.contains(x, y) ? 0 : 1;
                    }
                }
            }
            EXPECT_GT(shapeInPartnerBox, 0);
            EXPECT_EQ(shapeOutside, 0);
        }
    }
    // Without a lower limit the test would pass if no category were recognised as a pair.
    EXPECT_GT(pairs, 10);
}

// Eyes and eyebrows turn about the centre of their boxes: every pixel of the part lies in the
// circle inside its box, so no turn cuts it, and the box stays clear of the partner's box beside
// it, the pair offset away, so no partner shows in it.
TEST_F(ShippedDatabase, EyesAndEyebrowsStayWholeAndAloneInTheirBoxesAfterAnyTurn) {
    int checked = 0;
    for (const auto& [key, rows] : Parts()) {
        if (common::PairPartner(key.first) == 0) {
            continue;
        }
        SCOPED_TRACE(rows.front()->whoMain.toStdString());
        // A box no wider than the offset cannot overlap its partner's: at x 100 with width and
        // offset both 60, the partner covers x 40 to 99.
        EXPECT_LE(rows.front()->box.width(), common::kPartnerOffsetThird);
        const StoredRow& full = *rows.back();
        EXPECT_LE(full.box.width(), common::kPartnerOffsetFull);
        // Converted to QRectF first because the centre of a QRect is rounded to whole pixels. For
        // a 60 pixel box at x 100 this gives 130, where QRect would give 129.
        const QPointF centre = QRectF(full.box).center();
        // Half the shorter side less one pixel of margin, so a 60 x 60 box allows a reach of 29.
        const double room = std::min(full.box.width(), full.box.height()) / 2.0 - 1;
        double reach = 0;
        for (int y = full.box.top(); y <= full.box.bottom(); ++y) {
            for (int x = full.box.left(); x <= full.box.right(); ++x) {
                if ((full.mask.pixel(x, y) & 0xffffff) == 0) {
                    // Distances run to the middle of the pixel. With the centre at (130, 130),
                    // pixel (158, 130) is about 28.5 away and fits within 29, while (159, 130) at
                    // 29.5 does not.
                    reach = std::max(reach, std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()));
                }
            }
        }
        EXPECT_LE(reach, room);
        ++checked;
    }
    EXPECT_GT(checked, 40);
}

TEST_F(ShippedDatabase, BackgroundsAndBodiesUseTheSubCategoryNumbers) {
    std::set<int> backgrounds;
    std::set<int> bodies;
    std::set<int> onTop;
    for (const auto& [key, rows] : Parts()) {
        if (key.first == 1) {
            backgrounds.insert(key.second);
            // Gathers the distinct values over all backgrounds; the check below wants both 0 and 1
            // to occur and nothing else.
            onTop.insert(rows.back()->optionId1);
        } else if (key.first == 4) {
            bodies.insert(key.second);
        }
    }
    // A set is sorted, so its first element is the lowest background number.
    EXPECT_EQ(*backgrounds.begin(), 1601);
    EXPECT_EQ(onTop, (std::set<int>{0, 1}));
    // Both ends of the range are included.
    const auto inRange = [](const std::set<int>& numbers, int low, int high) {
        return std::any_of(numbers.begin(), numbers.end(), [&](int n) { return n >= low && n <= high; });
    };
    EXPECT_TRUE(inRange(backgrounds, 1601, 1700));
    EXPECT_FALSE(inRange(backgrounds, 1701, 1750)); // an empty sub-category
    EXPECT_TRUE(inRange(bodies, 1000, 1800));
    EXPECT_TRUE(inRange(bodies, 8001, 9000));
    for (int n : backgrounds) {
        EXPECT_TRUE(n >= 1601 && n <= 9999) << n;
    }
    for (int n : bodies) {
        EXPECT_TRUE(n >= 1000 && n <= 9000) << n;
    }
}

} // namespace
