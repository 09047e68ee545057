#include "PartsFixture.h"

#include "common/PartsTable.h"
#include "partsmgr/PartsDeletion.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace partsmgrtest;

namespace {

struct Case {
    const char* name;
    std::vector<Part> parts;
    int category;
    int fileNo;
    std::vector<int> missing;
    std::vector<int> left; // parts of `category` afterwards
    std::optional<int> count;
    int partnerRows; // rows of the partner category afterwards (-1: no partner)
};

TEST(Deletion, PartWithPartnerCountLessOneAndEmptiedCategory) {
    const std::vector<Case> cases{
        {"eyebrow with partner", {{9, 1}, {9, 2}, {10, 1}, {10, 2}}, 9, 2, {}, {1}, 1, 3},
        {"first part: the count moves on", {{3, 1}, {3, 2}, {3, 3}}, 3, 1, {}, {2, 3}, 2, -1},
        {"ears take three rows", {{6, 1}, {6, 2}, {3, 1}}, 6, 2, {}, {1}, 1, -1},
        {"only part", {{4, 7}, {3, 1}}, 4, 7, {}, {}, std::nullopt, -1},
        {"left eye missing", {{11, 1}, {11, 2}, {12, 1}}, 11, 2, {12}, {1}, 1, 3},
        {"part not there", {{3, 1}}, 3, 5, {3}, {1}, 1, -1},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zuruda.mdb"));
        Build(path, Rows(c.parts));
        {
            auto db = Open(path, common::kAllRowsSource);
            const int newCount = static_cast<int>(PartsOf(path, c.category).size()) - 1;
            EXPECT_EQ(partsmgr::DeletePart(*db, c.category, c.fileNo, newCount), c.missing) << c.name;
        }
        EXPECT_EQ(PartsOf(path, c.category), c.left) << c.name;
        EXPECT_EQ(CountOf(path, c.category), c.count) << c.name;
        EXPECT_EQ(RowsOf(path, c.category),
                  static_cast<int>(c.left.size()) * (c.category == 6 || c.category >= 9 ? 3 : 2))
            << c.name;
        if (c.partnerRows >= 0) {
            EXPECT_EQ(RowsOf(path, common::PairPartner(c.category)), c.partnerRows) << c.name;
        }
        EXPECT_EQ(RowsOf(path, 0), 1) << c.name << ": the header row stays";
    }
}

TEST(Deletion, APartWithAnExtraRowLeavesNoRowBehindAndTheNextPartWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zuruda.mdb"));
    auto rows = Rows({{3, 1}, {3, 2}});
    auto extra = rows[1];
    extra.who_main = QStringLiteral("1-9");
    extra.FileCnt.reset();
    rows.insert(rows.begin() + 3, extra);
    Build(path, rows);
    {
        auto db = Open(path, common::kAllRowsSource);
        partsmgr::DeletePart(*db, 3, 1, 1);
    }
    EXPECT_EQ(PartsOf(path, 3), (std::vector<int>{2}));
    EXPECT_EQ(RowsOf(path, 3), 2);
}

} // namespace
