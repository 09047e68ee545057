/*
 * Checks that parts from an additional file are copied whole into the parts database, with the
 * count on a category's first row kept right, and that a stop, a missing count, an incomplete part
 * or a refused write leaves no half-copied part behind. The tests build small database files, run
 * a registration and read the result back from the target by path. Simple cases use the fixture's
 * helper, which opens and closes both data controls; cases that need their own callback or timing
 * open the controls themselves. The last test checks how a file's category is found from its first
 * rows.
 */
#include "PartsFixture.h"

#include "common/PartsTable.h"
#include "partsmgr/PartRows.h"
#include "partsmgr/PartsRegistration.h"
#include "platform/system/FileErrorText.h"
#include "support/FileBytes.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace partsmgrtest;

namespace {

// Every test gets a new temporary folder, so neither file exists at first: a test must build
// Zuruda.mdb, the target, and add.mdb, the source, before it registers.
class Registration : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Registers from the file `add` into `zuruda`, all parts of the file's category or the picked ones.
    partsmgr::RegistrationOutcome Register(const std::optional<std::vector<int>>& picked = std::nullopt) {
        // Both controls are local and close on return, so the checks that callers make afterwards
        // read files this helper no longer has open.
        auto source = Open(Path("add.mdb"), common::kAllRowsSource, true);
        auto target = Open(Path("Zuruda.mdb"), common::kRowsByFileNoSource);
        const int category = partsmgr::FindFileCategory(source->Recordset());
        int betweens = 0;
        // Returning true lets the registration run to its end; a false would stop it before the
        // next part.
        const auto between = [&] {
            ++betweens;
            return true;
        };
        // Without a list all parts of the category are registered; a list, even an empty one,
        // takes the path for picked parts.
        const partsmgr::RegistrationOutcome outcome =
            picked ? partsmgr::RegisterSelectedParts(source->Recordset(), *target, category, *picked, between)
                   : partsmgr::RegisterAllParts(source->Recordset(), *target, category, between);
        // The callback must run at least once for each handled part, as that is the chance to
        // stop. It may run more often, because waiting for a locked database calls it too.
        EXPECT_GE(betweens, outcome.handled);
        return outcome;
    }
    QTemporaryDir dir;
};

// Parts 2 and 9 are new and 5 is already there, so the count goes from 2 to 4, and four parts of
// two rows make 8 rows. Part 2 sorts before part 5, so the count must move to part 2's first row.
// Category 7 must keep its own count.
TEST_F(Registration, AllPartsSkipsPresentNumbersAndMovesTheCountToANewLowerFirstPart) {
    Build(Path("Zuruda.mdb"), Rows({{3, 5}, {3, 7}, {7, 1}}));
    Build(Path("add.mdb"), Rows({{3, 2}, {3, 5}, {3, 9}, {4, 1}}));
    EXPECT_EQ(Register().added, 2);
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
    // The callback returns false on call number stopAt, and it is called before each part. With 1
    // nothing is added, with 2 one part, and with 4 all three parts of the file are done, which is
    // why the expected number is capped at 3.
    for (const int stopAt : {1, 2, 4}) {
        const QString zuruda = Path("Zuruda.mdb");
        QFile::remove(zuruda);
        Build(zuruda, Rows({{9, 1}, {10, 1}}));
        auto source = Open(Path("add.mdb"), common::kAllRowsSource, true);
        auto target = Open(zuruda, common::kRowsByFileNoSource);
        int betweens = 0;
        const partsmgr::RegistrationOutcome outcome =
            partsmgr::RegisterAllParts(source->Recordset(), *target, 9, [&] { return ++betweens < stopAt; });
        EXPECT_EQ(outcome.failure, QString()) << "a stop is no failure";
        const int added = outcome.added;
        target.reset();
        EXPECT_EQ(added, std::min(stopAt - 1, 3)) << stopAt;
        EXPECT_EQ(PartsOf(zuruda, 9).size(), static_cast<size_t>(1 + added)) << stopAt;
        // Only category 9 was passed in; its partners in category 10 must have come along part by
        // part, so that a stop cannot leave a number in one category alone.
        EXPECT_EQ(PartsOf(zuruda, 10), PartsOf(zuruda, 9)) << stopAt;
        EXPECT_EQ(CountOf(zuruda, 9), 1 + added) << stopAt;
        EXPECT_EQ(CountOf(zuruda, 10), 1 + added) << stopAt;
    }
}

// The file's only part is already registered, so its rows must not be written twice: two parts of
// two rows stay 4 rows and the count stays 2.
TEST_F(Registration, AllPresentAddsNothingAndKeepsTheCount) {
    Build(Path("Zuruda.mdb"), Rows({{3, 5}, {3, 7}}));
    Build(Path("add.mdb"), Rows({{3, 5}}));
    EXPECT_EQ(Register().added, 0);
    EXPECT_EQ(RowsOf(Path("Zuruda.mdb"), 3), 4);
    EXPECT_EQ(CountOf(Path("Zuruda.mdb"), 3), 2);
}

// The database has no row of category 6 and so no count to raise; the count of 2 has to arrive
// with the parts. Two parts of three rows make 6.
TEST_F(Registration, ANewCategoryGetsTheNumberCopiedAndThreeRowPartsCopyThreeRows) {
    Build(Path("Zuruda.mdb"), Rows({{3, 1}}));
    Build(Path("add.mdb"), Rows({{6, 4}, {6, 8}}));
    EXPECT_EQ(Register().added, 2);
    EXPECT_EQ(RowsOf(Path("Zuruda.mdb"), 6), 6);
    EXPECT_EQ(CountOf(Path("Zuruda.mdb"), 6), 2);
}

TEST_F(Registration, EyebrowsTakeTheirLeftPartnersFromEitherSide) {
    Build(Path("Zuruda.mdb"), Rows({{9, 1}, {10, 1}}));
    Build(Path("add.mdb"), Rows({{9, 2}, {9, 3}, {10, 2}, {10, 3}}));
    // The pair counts as one added part although rows go into both categories. Each category grows
    // from one part to two, at three rows a part 6 rows.
    EXPECT_EQ(Register(std::vector<int>{3}).added, 1);
    for (int category : {9, 10}) {
        EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), category), (std::vector<int>{1, 3})) << category;
        EXPECT_EQ(CountOf(Path("Zuruda.mdb"), category), 2) << category;
        EXPECT_EQ(RowsOf(Path("Zuruda.mdb"), category), 6) << category;
    }
    // A file of left eyes registers the right eyes too.
    Build(Path("add.mdb"), Rows({{12, 5}}));
    EXPECT_EQ(Register().added, 1);
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 12), (std::vector<int>{5}));
}

TEST_F(Registration, PickedPartsInTheirOrderAndCopiedFieldsAsStored) {
    Build(Path("Zuruda.mdb"), Rows({{13, 4}}));
    Build(Path("add.mdb"), Rows({{13, 2}, {13, 4}, {13, 6}, {13, 8}}));
    // Part 4 is already there, so three picks add two parts and the count becomes 1 + 2 = 3. The
    // numbers read back are sorted, whatever the order of the picks.
    EXPECT_EQ(Register(std::vector<int>{8, 2, 4}).added, 2);
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 13), (std::vector<int>{2, 4, 8}));
    EXPECT_EQ(CountOf(Path("Zuruda.mdb"), 13), 3);

    auto target = Open(Path("Zuruda.mdb"), common::kAllRowsSource, true);
    platform::Recordset& rs = target->Recordset();
    rs.FindFirst(common::PartCriteria(13, 8));
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Field(u"who_main").ToText(), QStringLiteral("8-0"));
    EXPECT_EQ(rs.Field(u"OptionID1").ToInt16(), 1);
    EXPECT_FALSE(rs.Field(u"photo_main").ToBytes().isEmpty());
    // The search stopped on the first row of part 8, so two rows on is its third row, which must
    // still carry the X of 2 it had in the file.
    rs.Move(2);
    EXPECT_EQ(rs.Field(u"X").ToInt16(), 2) << "the part's rows keep their order";
}

// New parts raise the count on the category's first row. When the database has none there, the run
// must end before part 1 is written, with a message naming the category.
TEST_F(Registration, AnEmptyCountEndsTheCopyBeforeAnythingIsWritten) {
    Build(Path("Zuruda.mdb"), Rows({{3, 5}}, {{3, std::nullopt}}));
    Build(Path("add.mdb"), Rows({{3, 1}, {3, 2}}));
    const partsmgr::RegistrationOutcome outcome = Register();
    EXPECT_EQ(outcome.added, 0);
    EXPECT_EQ(outcome.failure, QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽの分類 3 の最初のﾚｺｰﾄﾞにﾊﾟｰﾂ数がありません"));
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 3), (std::vector<int>{5}));

    Build(Path("Zuruda.mdb"), Rows({{3, 5}}));
    Build(Path("add.mdb"), Rows({{3, 1}, {3, 2}}, {{3, std::nullopt}}));
    EXPECT_EQ(Register().added, 0);
    // This second run meets the same files as the one before, since that one added nothing.
    EXPECT_EQ(Register().failure, QString()) << "the file's missing count leaves nothing to copy";
    EXPECT_EQ(Register(std::vector<int>{2}).added, 1) << "picked parts do not read the file's count";
}

TEST_F(Registration, APartShortOfRowsIsRolledBackAndThePartsBeforeItStay) {
    Build(Path("Zuruda.mdb"), Rows({{3, 9}}));
    // The list starts with a header row, then has two rows a part: indexes 1 and 2 are part 1, 3
    // and 4 are part 2.
    auto rows = Rows({{3, 1}, {3, 2}, {3, 3}});
    rows.erase(rows.begin() + 4); // the second row of part 2
    Build(Path("add.mdb"), rows);
    // Each part is written as a unit. Part 1 stays, part 2 is undone including the row that was
    // present, and the run ends there, so part 3 is not tried although it is complete. The count
    // is 1 + 1 = 2.
    const partsmgr::RegistrationOutcome outcome = Register(std::vector<int>{1, 2, 3});
    EXPECT_EQ(outcome.added, 1);
    EXPECT_EQ(outcome.handled, 1);
    EXPECT_EQ(outcome.failure,
              QStringLiteral("追加パーツのファイルでは、分類 3 のパーツ 2 のﾚｺｰﾄﾞが足りません"));
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 3), (std::vector<int>{1, 9}));
    EXPECT_EQ(CountOf(Path("Zuruda.mdb"), 3), 2);
}

// A database held by another program: the wait for it lets the window's events run and ends
// when they ask; nothing is registered, and the outcome says so and why.
TEST_F(Registration, ADatabaseHeldElsewhereRegistersNothingAndSaysWhy) {
    Build(Path("Zuruda.mdb"), Rows({{3, 5}}));
    Build(Path("add.mdb"), Rows({{3, 1}, {3, 2}}));
    const QByteArray before = testing_support::ReadFileBytes(Path("Zuruda.mdb"));
    auto source = Open(Path("add.mdb"), common::kAllRowsSource, true);
    // The target is opened before the hold begins, because a held file cannot be read.
    auto target = Open(Path("Zuruda.mdb"), common::kRowsByFileNoSource);
    partsmgr::RegistrationOutcome outcome;
    int calls = 0;
    {
        const HeldDatabase held(Path("Zuruda.mdb"));
        // The callback is called again and again while the write waits for the lock: nine calls
        // return true and the tenth ends the wait.
        outcome = partsmgr::RegisterSelectedParts(source->Recordset(), *target, 3, {1, 2},
                                                  [&] { return ++calls < 10; });
    }
    EXPECT_EQ(calls, 10) << "the wait ran the events until they ended it";
    EXPECT_EQ(outcome.added, 0);
    EXPECT_EQ(outcome.handled, 0);
    EXPECT_EQ(outcome.failure,
              platform::FileProblemText(platform::FileProblem::InUse) + " (database is locked)");
    EXPECT_EQ(partsmgr::RegistrationFailureText(outcome, true),
              QStringLiteral("パーツを登録できませんでした。\r\n") + outcome.failure +
                  QStringLiteral("\r\n選択したパーツはそのまま残っています。"));
    target.reset();
    EXPECT_EQ(testing_support::ReadFileBytes(Path("Zuruda.mdb")), before);
}

// Taken between two parts, the hold keeps the first part registered whole; the outcome says how
// many were and which picks were not.
TEST_F(Registration, AHoldTakenAfterTheFirstPartKeepsItAndTellsTheCount) {
    Build(Path("Zuruda.mdb"), Rows({{9, 1}, {10, 1}}));
    Build(Path("add.mdb"), Rows({{9, 2}, {9, 3}, {10, 2}, {10, 3}}));
    auto source = Open(Path("add.mdb"), common::kAllRowsSource, true);
    auto target = Open(Path("Zuruda.mdb"), common::kRowsByFileNoSource);
    std::optional<HeldDatabase> held;
    int calls = 0;
    const partsmgr::RegistrationOutcome outcome =
        partsmgr::RegisterSelectedParts(source->Recordset(), *target, 9, {3, 2}, [&] {
            // The first call comes before part 3 and the second between parts 3 and 2, when no
            // write is under way and the exclusive hold can begin. Calls 3 and 4 then keep the
            // wait for part 2 going and call 5 ends it.
            if (++calls == 2) {
                held.emplace(Path("Zuruda.mdb"));
            }
            return calls < 5;
        });
    // The hold must end before the checks below, which could not read the file while it lasts.
    held.reset();
    target.reset();
    EXPECT_EQ(outcome.added, 1);
    EXPECT_EQ(outcome.handled, 1);
    EXPECT_TRUE(partsmgr::RegistrationFailureText(outcome, true)
                    .startsWith(QStringLiteral(
                        "1 個のパーツを登録しましたが、残りのパーツを登録できませんでした。\r\n")));
    EXPECT_TRUE(partsmgr::RegistrationFailureText(outcome, true)
                    .endsWith(QStringLiteral("\r\n登録できなかったパーツは選択に残っています。")));
    for (const int category : {9, 10}) {
        EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), category), (std::vector<int>{1, 3})) << category;
        EXPECT_EQ(CountOf(Path("Zuruda.mdb"), category), 2) << category;
    }
}

// A database file or folder that may not be written: nothing is registered and the cause is told.
// Once it may be written, the next registration on the same data control goes through, as the
// window's next try does. Run as another user, since root writes whatever the permissions say.
TEST_F(Registration, AReadOnlyDatabaseOrFolderRegistersNothingAndSaysWhyUntilItMayBeWritten) {
    if (!testing_support::CanRunUnprivileged()) {
        GTEST_SKIP() << "no user here for whom file permissions hold (root cannot become nobody)";
    }
    for (const ReadOnlyPlace& c : ReadOnlyPlaces()) {
        QTemporaryDir folder;
        const QString zuruda = folder.filePath(QStringLiteral("Zuruda.mdb"));
        const QString add = folder.filePath(QStringLiteral("add.mdb"));
        Build(zuruda, Rows({{3, 5}}));
        Build(add, Rows({{3, 1}}));
        ASSERT_NO_FATAL_FAILURE(MakeReadOnly(c, folder.path(), {zuruda, add}));
        const std::optional<QString> outcomes = testing_support::RunUnprivileged([&] {
            auto source = Open(add, common::kAllRowsSource, true);
            auto target = Open(zuruda, common::kRowsByFileNoSource);
            const partsmgr::RegistrationOutcome refused =
                partsmgr::RegisterSelectedParts(source->Recordset(), *target, 3, {1});
            MakeWritable(zuruda, folder.path());
            // The same target is used again on purpose: a refused write must not leave the control
            // unable to write later.
            const partsmgr::RegistrationOutcome retried =
                partsmgr::RegisterSelectedParts(source->Recordset(), *target, 3, {1});
            // One string carries all four results back. A separator inside a failure text would
            // give more than four pieces and fail the size check below.
            return QStringList{QString::number(refused.added), refused.failure,
                               QString::number(retried.added), retried.failure}
                .join(QLatin1Char('|'));
        });
        // This comes before the first assertion that can leave the test, so that the temporary
        // folder can be removed in that case too.
        LetCleanUp(folder.path());
        ASSERT_TRUE(outcomes.has_value()) << c.name;
        const QStringList parts = outcomes->split(QLatin1Char('|'));
        ASSERT_EQ(parts.size(), 4) << c.name;
        EXPECT_EQ(parts[0], QStringLiteral("0")) << c.name;
        EXPECT_TRUE(parts[1].startsWith(platform::FileProblemText(c.cause) + " ("))
            << c.name << ": " << parts[1].toStdString();
        EXPECT_EQ(parts[2].toStdString(), "1") << c.name << ": " << parts[3].toStdString();
        EXPECT_TRUE(parts[3].isEmpty()) << c.name;
        EXPECT_EQ(PartsOf(zuruda, 3), (std::vector<int>{1, 5})) << c.name;
        EXPECT_EQ(CountOf(zuruda, 3), 2) << c.name;
    }
}

TEST(FileCategory, FirstOfTheFirstSixRowsThatIsAPart) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.mdb"));
    // The rows are a header, then category 5, then category 4. The expected 4 shows that rows of
    // category 5 are passed over and do not count as parts.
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

    // A file with fewer than six rows must end the search at its last row, again with 0.
    Build(path, {rows.front()});
    control = Open(path, common::kAllRowsSource, true);
    EXPECT_EQ(partsmgr::FindFileCategory(control->Recordset()), 0);
}

} // namespace
