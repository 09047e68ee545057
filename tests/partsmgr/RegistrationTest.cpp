#include "PartsFixture.h"

#include "common/PartsTable.h"
#include "partsmgr/PartRows.h"
#include "partsmgr/PartsRegistration.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace partsmgrtest;

namespace {

class Registration : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Registers from the file `add` into `zuruda`, all parts of the file's category or the picked ones.
    int Register(const std::optional<std::vector<int>>& picked = std::nullopt) {
        auto source = Open(Path("add.mdb"), common::kAllRowsSource, true);
        auto target = Open(Path("Zuruda.mdb"), common::kRowsByFileNoSource);
        const int category = partsmgr::FindFileCategory(source->Recordset());
        int betweens = 0;
        const auto between = [&] {
            ++betweens;
            return true;
        };
        const int added =
            picked ? partsmgr::RegisterSelectedParts(source->Recordset(), *target, category, *picked, between)
                   : partsmgr::RegisterAllParts(source->Recordset(), *target, category, between);
        EXPECT_GE(betweens, added);
        return added;
    }
    QTemporaryDir dir;
};

TEST_F(Registration, AllPartsSkipsPresentNumbersAndMovesTheCountToANewLowerFirstPart) {
    Build(Path("Zuruda.mdb"), Rows({{3, 5}, {3, 7}, {7, 1}}));
    Build(Path("add.mdb"), Rows({{3, 2}, {3, 5}, {3, 9}, {4, 1}}));
    EXPECT_EQ(Register(), 2);
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 3), (std::vector<int>{2, 5, 7, 9}));
    EXPECT_EQ(CountOf(Path("Zuruda.mdb"), 3), 4); // on part 2's first row only (CountOf checks)
    EXPECT_EQ(RowsOf(Path("Zuruda.mdb"), 3), 8);
    EXPECT_TRUE(PartsOf(Path("Zuruda.mdb"), 4).empty()) << "only the file's first category is registered";
    EXPECT_EQ(CountOf(Path("Zuruda.mdb"), 7), 1);
}

// An end requested during a registration stops it between parts: what was registered is
// whole, with its partner and the right count, and nothing after it is begun.
TEST_F(Registration, AStopBetweenPartsKeepsEveryRegisteredPartWhole) {
    Build(Path("add.mdb"), Rows({{9, 2}, {9, 3}, {9, 4}, {10, 2}, {10, 3}, {10, 4}}));
    for (const int stopAt : {1, 2, 4}) {
        const QString zuruda = Path("Zuruda.mdb");
        QFile::remove(zuruda);
        Build(zuruda, Rows({{9, 1}, {10, 1}}));
        auto source = Open(Path("add.mdb"), common::kAllRowsSource, true);
        auto target = Open(zuruda, common::kRowsByFileNoSource);
        int betweens = 0;
        const int added =
            partsmgr::RegisterAllParts(source->Recordset(), *target, 9, [&] { return ++betweens < stopAt; });
        target.reset();
        EXPECT_EQ(added, std::min(stopAt - 1, 3)) << stopAt;
        EXPECT_EQ(PartsOf(zuruda, 9).size(), static_cast<size_t>(1 + added)) << stopAt;
        EXPECT_EQ(PartsOf(zuruda, 10), PartsOf(zuruda, 9)) << stopAt;
        EXPECT_EQ(CountOf(zuruda, 9), 1 + added) << stopAt;
        EXPECT_EQ(CountOf(zuruda, 10), 1 + added) << stopAt;
    }
}

TEST_F(Registration, AllPresentAddsNothingAndKeepsTheCount) {
    Build(Path("Zuruda.mdb"), Rows({{3, 5}, {3, 7}}));
    Build(Path("add.mdb"), Rows({{3, 5}}));
    EXPECT_EQ(Register(), 0);
    EXPECT_EQ(RowsOf(Path("Zuruda.mdb"), 3), 4);
    EXPECT_EQ(CountOf(Path("Zuruda.mdb"), 3), 2);
}

TEST_F(Registration, ANewCategoryGetsTheNumberCopiedAndThreeRowPartsCopyThreeRows) {
    Build(Path("Zuruda.mdb"), Rows({{3, 1}}));
    Build(Path("add.mdb"), Rows({{6, 4}, {6, 8}}));
    EXPECT_EQ(Register(), 2);
    EXPECT_EQ(RowsOf(Path("Zuruda.mdb"), 6), 6);
    EXPECT_EQ(CountOf(Path("Zuruda.mdb"), 6), 2);
}

TEST_F(Registration, EyebrowsTakeTheirLeftPartnersFromEitherSide) {
    Build(Path("Zuruda.mdb"), Rows({{9, 1}, {10, 1}}));
    Build(Path("add.mdb"), Rows({{9, 2}, {9, 3}, {10, 2}, {10, 3}}));
    EXPECT_EQ(Register(std::vector<int>{3}), 1);
    for (int category : {9, 10}) {
        EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), category), (std::vector<int>{1, 3})) << category;
        EXPECT_EQ(CountOf(Path("Zuruda.mdb"), category), 2) << category;
        EXPECT_EQ(RowsOf(Path("Zuruda.mdb"), category), 6) << category;
    }
    // A file of left eyes registers the right eyes too.
    Build(Path("add.mdb"), Rows({{12, 5}}));
    EXPECT_EQ(Register(), 1);
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 12), (std::vector<int>{5}));
}

TEST_F(Registration, PickedPartsInTheirOrderAndCopiedFieldsAsStored) {
    Build(Path("Zuruda.mdb"), Rows({{13, 4}}));
    Build(Path("add.mdb"), Rows({{13, 2}, {13, 4}, {13, 6}, {13, 8}}));
    EXPECT_EQ(Register(std::vector<int>{8, 2, 4}), 2);
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 13), (std::vector<int>{2, 4, 8}));
    EXPECT_EQ(CountOf(Path("Zuruda.mdb"), 13), 3);

    auto target = Open(Path("Zuruda.mdb"), common::kAllRowsSource, true);
    platform::Recordset& rs = target->Recordset();
    rs.FindFirst(common::PartCriteria(13, 8));
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Field(u"who_main").ToText(), QStringLiteral("8-0"));
    EXPECT_EQ(rs.Field(u"OptionID1").ToInt16(), 1);
    EXPECT_FALSE(rs.Field(u"photo_main").ToBytes().isEmpty());
    rs.Move(2);
    EXPECT_EQ(rs.Field(u"X").ToInt16(), 2) << "the part's rows keep their order";
}

TEST_F(Registration, AnEmptyCountEndsTheCopyBeforeAnythingIsWritten) {
    Build(Path("Zuruda.mdb"), Rows({{3, 5}}, {{3, std::nullopt}}));
    Build(Path("add.mdb"), Rows({{3, 1}, {3, 2}}));
    EXPECT_EQ(Register(), 0);
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 3), (std::vector<int>{5}));

    Build(Path("Zuruda.mdb"), Rows({{3, 5}}));
    Build(Path("add.mdb"), Rows({{3, 1}, {3, 2}}, {{3, std::nullopt}}));
    EXPECT_EQ(Register(), 0);
    EXPECT_EQ(Register(std::vector<int>{2}), 1) << "picked parts do not read the file's count";
}

TEST_F(Registration, APartShortOfRowsIsRolledBackAndThePartsBeforeItStay) {
    Build(Path("Zuruda.mdb"), Rows({{3, 9}}));
    auto rows = Rows({{3, 1}, {3, 2}, {3, 3}});
    rows.erase(rows.begin() + 4); // the second row of part 2
    Build(Path("add.mdb"), rows);
    EXPECT_EQ(Register(std::vector<int>{1, 2, 3}), 1);
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 3), (std::vector<int>{1, 9}));
    EXPECT_EQ(CountOf(Path("Zuruda.mdb"), 3), 2);
}

TEST(FileCategory, FirstOfTheFirstSixRowsThatIsAPart) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.mdb"));
    auto rows = Rows({{5, 1}, {4, 2}});
    Build(path, rows);
    auto control = Open(path, common::kAllRowsSource, true);
    EXPECT_EQ(partsmgr::FindFileCategory(control->Recordset()), 4);

    std::vector<common::PeopleRow> headers(6, rows.front());
    headers.push_back(rows.back());
    Build(path, headers);
    control = Open(path, common::kAllRowsSource, true);
    EXPECT_EQ(partsmgr::FindFileCategory(control->Recordset()), 0)
        << "a part on the seventh row is not found";

    Build(path, {rows.front()});
    control = Open(path, common::kAllRowsSource, true);
    EXPECT_EQ(partsmgr::FindFileCategory(control->Recordset()), 0);
}

} // namespace
