/*
 * Deletes parts from freshly built databases and reads the files back to see which parts, rows and
 * counts remain. Each test builds its rows through the fixture, opens a data control on them and
 * passes it to DeletePart with the part count the category should have afterwards. The checks then
 * open the file anew, so they see what was stored and not what the deleting control holds. The
 * last test runs its deletions as another user, since file permissions must really apply to it.
 */
#include "PartsFixture.h"

#include "common/PartsTable.h"
#include "partsmgr/PartsDeletion.h"
#include "support/Unprivileged.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace partsmgrtest;

namespace {

struct Case {
    const char* name;
    std::vector<Part> parts;
    int category;
    int fileNo;
    // Categories in which the part was not found; this may name the partner, as with 12 when 11 is
    // deleted.
    std::vector<int> missing;
    std::vector<int> left; // parts of `category` afterwards
    // The count stored on the category's first row, or nullopt once the category has no rows to
    // carry one.
    std::optional<int> count;
    int partnerRows; // rows of the partner category afterwards (-1: no partner)
};

TEST(Deletion, PartWithPartnerCountLessOneAndEmptiedCategory) {
    // Two cases keep three partner rows for different reasons: deleting 9/2 also takes 10/2 and
    // leaves 10/1, while deleting 11/2 finds no 12/2 and leaves 12/1 untouched.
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
            // The inner scope closes this control before the stored result is checked.
            auto db = Open(path, common::kAllRowsSource);
            // For "part not there" this gives 1 - 1 = 0, yet the expected count stays 1: a
            // deletion that finds nothing must not store the count it was handed.
            const int newCount = static_cast<int>(PartsOf(path, c.category).size()) - 1;
            const partsmgr::DeletionOutcome outcome =
                partsmgr::DeletePart(*db, c.category, c.fileNo, newCount);
            EXPECT_EQ(outcome.missing, c.missing) << c.name;
            EXPECT_EQ(outcome.failure, QString()) << c.name;
        }
        EXPECT_EQ(PartsOf(path, c.category), c.left) << c.name;
        EXPECT_EQ(CountOf(path, c.category), c.count) << c.name;
        // Parts of category 6 and of 9 upwards take three rows, the others two; a leftover row of
        // the deleted part would show up here even if its number did not.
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
    // Index 0 is the header, 1 and 2 are part 1, 3 and 4 are part 2. Inserting at 3 puts the extra
    // row straight after part 1, giving it three rows where its category normally has two.
    auto rows = Rows({{3, 1}, {3, 2}});
    auto extra = rows[1];
    extra.who_main = QStringLiteral("1-9");
    // The copied row carries the category's count, which belongs on the first row alone.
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

// A database file or folder that may not be written: nothing is deleted, the cause is told and
// the list's connection still reads, for the list to show its parts again. Once the file and
// folder may be written, the next deletion on the same data control goes through, as the
// window's next try does. Run as another user, since root writes whatever the permissions say.
TEST(Deletion, AReadOnlyDatabaseOrFolderDeletesNothingAndSaysWhyUntilItMayBeWritten) {
    if (!testing_support::CanRunUnprivileged()) {
        GTEST_SKIP() << "no user here for whom file permissions hold (root cannot become nobody)";
    }
    for (const ReadOnlyPlace& c : ReadOnlyPlaces()) {
        QTemporaryDir folder;
        const QString zuruda = folder.filePath(QStringLiteral("Zuruda.mdb"));
        Build(zuruda, Rows({{9, 1}, {9, 2}, {10, 1}, {10, 2}}));
        // An ASSERT inside a helper leaves just that helper, so the failure has to be caught here
        // to end the test.
        ASSERT_NO_FATAL_FAILURE(MakeReadOnly(c, folder.path(), {zuruda}));
        // The results come back as a single string of five fields joined by '|', which is split
        // and checked below; the field count would be off if a failure text held that character.
        const std::optional<QString> outcomes = testing_support::RunUnprivileged([&] {
            auto list = Open(zuruda, common::kAllRowsSource);
            const partsmgr::DeletionOutcome refused = partsmgr::DeletePart(*list, 9, 2, 1);
            const bool reads = list->IsOpen();
            // Runs as the unprivileged user, who may change these permissions because MakeReadOnly
            // handed the file and folder over first.
            MakeWritable(zuruda, folder.path());
            const partsmgr::DeletionOutcome retried = partsmgr::DeletePart(*list, 9, 2, 1);
            return QStringList{refused.failure, QString::number(refused.missing.size()),
                               reads ? QStringLiteral("reads") : QStringLiteral("closed"), retried.failure,
                               QString::number(retried.missing.size())}
                .join(QLatin1Char('|'));
        });
        // Comes before the assertions, so that a failing one does not leave a folder that cannot
        // be removed.
        LetCleanUp(folder.path());
        ASSERT_TRUE(outcomes.has_value()) << c.name;
        const QStringList parts = outcomes->split(QLatin1Char('|'));
        ASSERT_EQ(parts.size(), 5) << c.name;
        // Just the start is compared; the detail in the brackets may vary.
        EXPECT_TRUE(parts[0].startsWith(platform::FileProblemText(c.cause) + " ("))
            << c.name << ": " << parts[0].toStdString();
        EXPECT_EQ(parts[1], QStringLiteral("0")) << c.name;
        EXPECT_EQ(parts[2], QStringLiteral("reads")) << c.name;
        EXPECT_EQ(parts[3].toStdString(), "") << c.name;
        EXPECT_EQ(parts[4], QStringLiteral("0")) << c.name;
        for (const int side : {9, 10}) {
            EXPECT_EQ(PartsOf(zuruda, side), std::vector<int>{1}) << c.name << " " << side;
            EXPECT_EQ(CountOf(zuruda, side), 1) << c.name << " " << side;
        }
    }
}

} // namespace
