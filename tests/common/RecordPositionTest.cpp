/*
 * Checks that the tracker on a data control knows the positions before and after the last move and
 * can return to the former. The fixture writes a temporary database, connects the tracker and only
 * then opens the rows, so tracking is in place from the first refresh.
 */
#include "common/RecordPosition.h"

#include "common/Category.h"
#include "common/PartsSchema.h"
#include "common/PartsTable.h"
#include "common/PeopleRow.h"
#include "platform/data/DataControl.h"
#include "platform/data/DatabaseBuilder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A parts table of the header row and ten contour parts, a data control open on it and the
// position tracking connected.
class RecordPositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("Zuruda.mdb"));
        platform::DatabaseBuilder builder(path, common::PartsSchema());
        common::PeopleRow header;
        header.who_main = QStringLiteral("00-0000-1");
        builder.AddRow(header.Values());
        for (int16_t fileNo = 1601; fileNo <= 1610; ++fileNo) {
            common::PeopleRow row;
            row.PictureID = static_cast<int16_t>(common::kContourCategory);
            row.FileNo = fileNo;
            row.who_main = QString::number(fileNo);
            builder.AddRow(row.Values());
        }
        ASSERT_EQ(builder.Commit().error, QString());
        tracking.Track(data, &context);
        data.SetDatabaseName(path);
        data.SetRecordSource(QString::fromLatin1(common::kAllRowsSource));
        data.Refresh();
    }
    platform::Recordset& Rows() { return data.Recordset(); }

    // Members are destroyed in reverse order, so the data control goes before the folder that
    // holds its database file.
    QTemporaryDir folder;
    platform::DataControl data{common::PartsSchema()};
    common::RecordPosition tracking;
    QObject context;
};

TEST_F(RecordPositionTest, FollowsMovesAndStepsBack) {
    Rows().SetAbsolutePosition(4);
    Rows().Move(3);
    EXPECT_EQ(tracking.OldPosition, 4);
    EXPECT_EQ(tracking.NewPosition, 7);
    tracking.ReturnToOldRow(Rows());
    EXPECT_EQ(Rows().AbsolutePosition(), 4);

    // The header and ten parts make eleven rows. Positions count from 0, so the last one is 10.
    Rows().MoveLast();
    const int last = Rows().AbsolutePosition();
    EXPECT_EQ(last, 10);
    // A step past the last row leaves no current row, reported as -1, while the old position still
    // names row 10 to return to.
    Rows().MoveNext();
    EXPECT_EQ(tracking.OldPosition, last);
    EXPECT_EQ(tracking.NewPosition, -1);
    tracking.ReturnToOldRow(Rows());
    EXPECT_EQ(Rows().AbsolutePosition(), last);
}

} // namespace
