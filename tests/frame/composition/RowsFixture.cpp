/*
 * Builds a small parts database whose rows carry their own origin in position, size and colour, so
 * that a test can tell which row it was given. WriteFixtureDatabase sorts and writes the rows, and
 * RowX, RowY and RowColour supply both the stored values and the ones tests compare with. Open has
 * to run before Rows or PositionOf, because it writes the file and only then points the data
 * control at it.
 */
#include "RowsFixture.h"
#include "common/PartsTable.h"
#include "common/PeopleRow.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/data/PictureCodec.h"

#include <QImage>
#include <algorithm>

namespace {

platform::Picture Filled(int side, QRgb colour) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return platform::Picture(image, 24);
}

} // namespace

// 1601 gives 601. Numbers a whole thousand apart share an X: 2001 and 7001 both give 1, so X alone
// does not tell them apart.
int16_t RowX(int fileNo) {
    return static_cast<int16_t>(fileNo % 1000);
}

// Category 9, row 2 gives 209. The two parts stay separable as long as categories are below 100.
int16_t RowY(int c, int row) {
    return static_cast<int16_t>(100 * row + c);
}

// Each channel must stay within 0 to 255, as qRgb keeps only the low eight bits. Category 22 gives
// red 220, and rows 0 to 2 give blue 50, 110 and 170.
QRgb RowColour(int c, int fileNo, int row) {
    return qRgb(c * 10, fileNo % 256, 50 + row * 60);
}

QString WriteFixtureDatabase(const QString& path, const std::vector<FixtureCategory>& categories) {
    platform::DatabaseBuilder builder(path, common::PartsSchema());
    common::PeopleRow header;
    header.who_main = QStringLiteral("00-0000-1");
    header.photo_main = platform::EncodePicture(Filled(30, qRgb(255, 255, 255)));
    header.photo_mask = platform::EncodePicture(Filled(30, qRgb(0, 0, 0)));
    builder.AddRow(header.Values());
    for (const FixtureCategory& category : categories) {
        std::vector<int> fileNos = category.fileNos;
        // PositionOf counts parts in ascending order, so the rows must be added that way whatever
        // order the caller listed.
        std::sort(fileNos.begin(), fileNos.end());
        bool first = true;
        for (const int fileNo : fileNos) {
            for (int row = 0; row < common::RowsPerPart(category.c); ++row) {
                common::PeopleRow r;
                r.PictureID = static_cast<int16_t>(category.c);
                r.FileNo = static_cast<int16_t>(fileNo);
                r.who_main = QStringLiteral("%1-%2").arg(fileNo).arg(row);
                r.photo_main = platform::EncodePicture(Filled(8, RowColour(category.c, fileNo, row)));
                r.photo_mask = platform::EncodePicture(Filled(8, qRgb(0, 0, 0)));
                r.X = RowX(fileNo);
                r.Y = RowY(category.c, row);
                r.Width = static_cast<int16_t>(5 + row);
                r.Height = static_cast<int16_t>(4 + row);
                r.OptionID1 = static_cast<int16_t>(fileNo % 2);
                // Only the first row of the category's lowest part number gets the count. With
                // kPartCount, eight listed parts store 8; another value is stored as given, even
                // if it disagrees with the rows.
                if (first && category.fileCnt != kNoCount) {
                    const int count =
                        category.fileCnt == kPartCount ? static_cast<int>(fileNos.size()) : category.fileCnt;
                    r.FileCnt = static_cast<int16_t>(count);
                    first = false;
                }
                builder.AddRow(r.Values());
            }
        }
    }
    return builder.Commit().error;
}

std::vector<FixtureCategory> StandardCategories() {
    return {
        {1, {1601, 1602, 1801, 1802, 1803, 1804, 2001, 7001}, kPartCount},
        {3, {1601, 1602}, kPartCount},
        {4, {1601, 1602}, kPartCount},
        {5, {1601}, kPartCount},
        {7, {1601, 1602, 1603, 1604, 1605, 1606, 1607}, kPartCount},
        {9, {1601, 1602}, kPartCount},
        {10, {1601, 1602}, kPartCount},
        {11, {1601, 1602}, kPartCount},
        {12, {1601, 1602}, kPartCount},
        {13, {1601, 1602}, kPartCount},
        {20, {1601}, kPartCount},
        {21, {1601}, kPartCount},
        {22, {1601, 1602, 1603, 1604, 1605, 1606}, kPartCount},
    };
}

// A failed assertion returns from Open only, not from the test that called it.
void RowsFixture::Open(const std::vector<FixtureCategory>& categories) {
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Zuruda.mdb"));
    ASSERT_EQ(WriteFixtureDatabase(path, categories), QString());
    data.SetDatabaseName(path);
    data.SetRecordSource(QString::fromLatin1(common::kAllRowsSource));
    data.Refresh();
}

// partNumber counts from 1 in ascending file order and is not a file number. With three rows per
// part, part 2 starts three rows after the category's first. The search also moves the current
// row.
int RowsFixture::PositionOf(int c, int partNumber) {
    Rows().FindFirst(common::CategoryCriteria(c));
    return Rows().AbsolutePosition() + (partNumber - 1) * common::RowsPerPart(c);
}
