/*
 * Supplies the parts that the composition tests work with: simple coloured shapes, each described
 * by a box, a picture size and a colour. From one description it draws the mask and main pictures
 * at any divisor, fills a portrait directly through PlacePart, or writes the rows of a parts or
 * photo database. As the rows and the expected pictures come from the same drawing code, a loaded
 * picture can be compared exactly. A change to a box or colour here reaches every test that names
 * its numbers.
 */
#include "PartsFixture.h"
#include "common/PartsSchema.h"

#include "common/PartsTable.h"
#include "common/PeopleRow.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/data/PictureCodec.h"
#include "platform/system/Rounding.h"

#include <QPainter>
#include <algorithm>
#include <stdexcept>

namespace {

const QSize kFace(300, 300);
const QSize kTall(300, 395);
const QSize kWide(575, 395);

// Rounds a half to the even neighbour; 395 / 3 gives 132, and a divisor of 1 changes nothing.
int Scaled(int value, int divisor) {
    return static_cast<int>(platform::RoundHalfEven(static_cast<double>(value) / divisor));
}

QSize ScaledPicture(const FixturePart& part, int divisor) {
    return {Scaled(part.picture.width(), divisor), Scaled(part.picture.height(), divisor)};
}

// Draws the shape in its place on the whole picture, not cropped to the box. Mask and main picture
// differ only in the two colours passed in, so they cover the same pixels.
platform::Picture Draw(const FixturePart& part, int divisor, QColor ground, QColor shape) {
    QImage image(ScaledPicture(part, divisor), QImage::Format_RGB32);
    image.fill(ground);
    const QRect box = ScaledBox(part, divisor);
    QPainter painter(&image);
    // Without a pen a rectangle fills exactly its width and height; an outline would make it
    // larger than the box in the record.
    painter.setPen(Qt::NoPen);
    painter.setBrush(shape);
    switch (part.shape) {
    case Shape::Rect:
        painter.drawRect(box);
        break;
    case Shape::Ellipse:
        painter.drawEllipse(box);
        break;
    case Shape::Ring: {
        painter.drawRect(box);
        // The edge shrinks with the picture: 24 at full size, 8 at one third.
        const int edge = Scaled(24, divisor);
        painter.setBrush(ground);
        painter.drawRect(box.adjusted(edge, edge, -edge, -edge));
        break;
    }
    }
    return platform::Picture(image, 24);
}

FixturePart Part(int c, QRect box, QSize picture, QColor colour, Shape shape) {
    return {c, 1601, box, picture, colour, shape, 0};
}

// The second part of a category: the same shape in another colour.
FixturePart SecondPart(FixturePart part) {
    part.fileNo = 1602;
    // The channels are rotated, so the background's 170, 210, 240 becomes 240, 170, 210.
    part.colour = QColor(part.colour.blue(), part.colour.red(), part.colour.green());
    return part;
}

QByteArray Encoded(const platform::Picture& picture) {
    return platform::EncodePicture(picture);
}

// Builds one database row for one size of a part. The order text goes into both who fields, and
// FileCnt is left for the caller, who alone knows how many parts there are.
common::PeopleRow Row(const FixturePart& part, int divisor, const QString& order) {
    const QRect box = ScaledBox(part, divisor);
    common::PeopleRow row;
    row.PictureID = static_cast<int16_t>(part.c);
    row.FileNo = static_cast<int16_t>(part.fileNo);
    row.who_main = order;
    row.who_mask = order;
    row.photo_main = Encoded(MainPicture(part, divisor));
    row.photo_mask = Encoded(MaskPicture(part, divisor));
    row.X = static_cast<int16_t>(box.x());
    row.Y = static_cast<int16_t>(box.y());
    row.Width = static_cast<int16_t>(box.width());
    row.Height = static_cast<int16_t>(box.height());
    row.OptionID1 = part.optionId1;
    return row;
}

// Both kinds of database use the same schema. The text returned is the builder's error from the
// commit.
QString Write(const QString& path, const std::vector<common::PeopleRow>& rows) {
    platform::DatabaseBuilder builder(path, common::PartsSchema());
    for (const common::PeopleRow& row : rows) {
        builder.AddRow(row.Values());
    }
    return builder.Commit().error;
}

} // namespace

// Category 2 is absent, because user images live in a database of their own. The first parts of
// all categories come before the second ones.
std::vector<FixturePart> StandardParts() {
    std::vector<FixturePart> parts{
        Part(1, {0, 0, 575, 395}, kWide, QColor(170, 210, 240), Shape::Rect),
        Part(3, {60, 20, 180, 110}, kFace, QColor(150, 90, 40), Shape::Ellipse),
        Part(4, {90, 270, 120, 125}, kTall, QColor(60, 90, 200), Shape::Rect),
        Part(5, {70, 280, 160, 115}, kTall, QColor(180, 160, 120), Shape::Ellipse),
        Part(6, {40, 120, 220, 50}, kFace, QColor(230, 170, 140), Shape::Ellipse),
        Part(7, {70, 50, 160, 200}, kFace, QColor(240, 200, 170), Shape::Ellipse),
        Part(8, {110, 200, 80, 10}, kFace, QColor(200, 150, 130), Shape::Rect),
        Part(9, {95, 110, 40, 8}, kFace, QColor(60, 40, 20), Shape::Rect),
        Part(10, {165, 110, 40, 8}, kFace, QColor(60, 40, 20), Shape::Rect),
        Part(11, {95, 130, 40, 16}, kFace, QColor(40, 60, 120), Shape::Rect),
        Part(12, {165, 130, 40, 16}, kFace, QColor(40, 60, 120), Shape::Rect),
        Part(13, {120, 210, 60, 20}, kFace, QColor(200, 40, 40), Shape::Ellipse),
        Part(14, {140, 160, 20, 30}, kFace, QColor(220, 160, 130), Shape::Rect),
        Part(15, {190, 190, 8, 8}, kFace, QColor(80, 50, 30), Shape::Ellipse),
        Part(16, {110, 235, 80, 30}, kFace, QColor(90, 70, 50), Shape::Rect),
        Part(17, {20, 20, 40, 40}, kFace, QColor(40, 160, 60), Shape::Ellipse),
        Part(18, {85, 120, 130, 36}, kFace, QColor(20, 20, 20), Shape::Ring),
        Part(19, {80, 30, 140, 40}, kFace, QColor(150, 90, 40), Shape::Rect),
        Part(20, {60, 0, 180, 40}, kFace, QColor(120, 40, 160), Shape::Rect),
        Part(21, {50, 10, 200, 60}, kFace, QColor(170, 140, 100), Shape::Ellipse),
        Part(22, {380, 20, 180, 100}, kWide, QColor(255, 240, 150), Shape::Ellipse),
    };
    // The count is taken before the loop, since the vector grows inside it and a live size would
    // never be reached.
    const size_t firsts = parts.size();
    for (size_t i = 0; i < firsts; ++i) {
        parts.push_back(SecondPart(parts[i]));
    }
    // This is the second part of category 1, number 1602. The reference is taken after the last
    // push_back, which could otherwise move the elements away from under it. As a ring it leaves a
    // hole of 527 by 347 pixels in its middle.
    FixturePart& topBackground = parts[firsts];
    topBackground.shape = Shape::Ring;
    topBackground.optionId1 = 1;
    return parts;
}

// Returns a reference into the caller's vector, which must outlive it. An unknown part throws, so
// a mistyped number stops the test instead of comparing with a wrong picture.
const FixturePart& PartOf(const std::vector<FixturePart>& parts, int c, int fileNo) {
    for (const FixturePart& part : parts) {
        if (part.c == c && part.fileNo == fileNo) {
            return part;
        }
    }
    throw std::logic_error("no such fixture part");
}

std::vector<FixturePart> UserImages() {
    std::vector<FixturePart> images{
        Part(2, {0, 0, 320, 200}, {320, 200}, QColor(250, 120, 0), Shape::Ellipse),
        Part(2, {0, 0, 200, 320}, {200, 320}, QColor(0, 150, 150), Shape::Ellipse),
        Part(2, {0, 0, 120, 90}, {120, 90}, QColor(150, 0, 150), Shape::Rect),
    };
    for (size_t i = 0; i < images.size(); ++i) {
        // Replaces the 1601 that Part gives: user images are numbered 1, 2, 3 in list order.
        images[i].fileNo = static_cast<int>(i) + 1;
    }
    return images;
}

// Position and size are rounded separately, so the far edge can differ from its own rounded value:
// for the hairstyle, 7 + 37 = 44, while the full-size edge 130 / 3 gives 43.
QRect ScaledBox(const FixturePart& part, int divisor) {
    return {Scaled(part.box.x(), divisor), Scaled(part.box.y(), divisor), Scaled(part.box.width(), divisor),
            Scaled(part.box.height(), divisor)};
}

// Black marks where the part covers and white where it does not; the main picture has a black
// ground with the part's colour inside.
platform::Picture MaskPicture(const FixturePart& part, int divisor) {
    return Draw(part, divisor, Qt::white, Qt::black);
}

platform::Picture MainPicture(const FixturePart& part, int divisor) {
    return Draw(part, divisor, Qt::black, part.colour);
}

platform::Picture BasePicture() {
    QImage image(kFace, QImage::Format_RGB32);
    image.fill(Qt::white);
    return platform::Picture(image, 24);
}

// Puts a part at its standard place as if it had been loaded. Everything else in the record is
// cleared, and only the full-size pictures are set.
void PlacePart(frame::PortraitState& state, frame::PartPictures& pictures, const FixturePart& part) {
    frame::PartRecord& record = state.Parts_Big[part.c];
    record = {};
    record.FileNo = static_cast<int16_t>(part.fileNo);
    record.X = record.StdX = static_cast<int16_t>(part.box.x());
    record.Y = record.StdY = static_cast<int16_t>(part.box.y());
    record.Width = static_cast<int16_t>(part.box.width());
    record.Height = static_cast<int16_t>(part.box.height());
    pictures.Part_Lead[frame::MaskIndex(part.c)] = MaskPicture(part);
    pictures.Part_Lead[frame::MainIndex(part.c)] = MainPicture(part);
}

QString WritePartsDatabase(const QString& path, const std::vector<FixturePart>& parts) {
    std::vector<common::PeopleRow> rows;
    common::PeopleRow header;
    header.who_main = QStringLiteral("0");
    header.photo_main = Encoded(BasePicture());
    rows.push_back(header);
    std::vector<int> counted;
    for (const FixturePart& part : parts) {
        // A part has one or two one-third rows followed by the full-size row, whose order text
        // equals the number of rows: "1", "2" or "1", "2", "3".
        const int rowCount = common::RowsPerPart(part.c);
        rows.push_back(Row(part, 3, QStringLiteral("1")));
        if (rowCount == 3) {
            rows.push_back(Row(part, 3, QStringLiteral("2")));
        }
        rows.push_back(Row(part, 1, QString::number(rowCount)));
    }
    // The count of parts stands on each category's first row.
    for (common::PeopleRow& row : rows) {
        // The header row has PictureID 0 and is passed over. With the standard parts each
        // category's first row gets a count of 2.
        if (row.PictureID != 0 && std::find(counted.begin(), counted.end(), row.PictureID) == counted.end()) {
            counted.push_back(row.PictureID);
            row.FileCnt = static_cast<int16_t>(std::count_if(
                parts.begin(), parts.end(), [&](const FixturePart& p) { return p.c == row.PictureID; }));
        }
    }
    return Write(path, rows);
}

QString WritePhotoDatabase(const QString& path, const std::vector<FixturePart>& images) {
    std::vector<common::PeopleRow> rows;
    for (const FixturePart& image : images) {
        rows.push_back(Row(image, 1, QStringLiteral("/home/user/image%1.bmp").arg(image.fileNo)));
    }
    // front() must not be called on an empty list; an empty photo database is written without a
    // count.
    if (!rows.empty()) {
        rows.front().FileCnt = static_cast<int16_t>(rows.size());
    }
    return Write(path, rows);
}
