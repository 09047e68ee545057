// Moves, searches and thumbnail pages over a parts table of 10 000 rows with two bound pictures.
#include "common/PartsSchema.h"
#include "common/PartsTable.h"
#include "common/PeopleRow.h"
#include "platform/data/DataControl.h"
#include "platform/data/DatabaseBuilder.h"
#include "platform/data/PictureCodec.h"

#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace platform;

constexpr int kRows = 10000;

// A one-third-size part picture with some drawing in it, so it compresses like a real part.
QByteArray PartPicture(int variant, bool mask) {
    // The variant moves the ellipse right by 0 to 30 pixels, cuts its height from 100 down to as
    // little as 68 and sets the hue. The mask and the main picture of one variant share the same
    // outline.
    QImage image(192, 132, QImage::Format_RGB32);
    image.fill(mask ? Qt::white : Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(mask ? QColor(Qt::black) : QColor::fromHsv(variant * 23 % 360, 160, 220));
    painter.setPen(QPen(mask ? Qt::black : Qt::darkGray, 2));
    painter.drawEllipse(20 + variant % 7 * 5, 10, 120, 100 - variant % 5 * 8);
    // The painter has to let go of the image before the image is handed on for encoding.
    painter.end();
    return EncodePicture(Picture(image, 24));
}

// Owns the temporary folder along with the path inside it. The folder is deleted with this object,
// so it has to outlive every control opened on the path.
struct Table {
    QTemporaryDir dir;
    QString path;
    int parts = 0;
};

// The table every benchmark reads: all categories but the user images, parts of two or three
// rows in turn, 10 000 rows in all.
const Table& SharedTable() {
    // Built on the first call and shared from then on. The Palette constructor makes that call
    // ahead of the timed loops, so building the table is not in the figures.
    static const std::unique_ptr<Table> table = [] {
        auto made = std::make_unique<Table>();
        made->path = made->dir.filePath(QStringLiteral("Zuruda.mdb"));
        std::vector<QByteArray> mains;
        std::vector<QByteArray> masks;
        // Encoding 10 000 pictures would make the set-up slow, so 16 variants are encoded once and
        // handed out in rotation.
        for (int v = 0; v < 16; ++v) {
            mains.push_back(PartPicture(v, false));
            masks.push_back(PartPicture(v, true));
        }
        DatabaseBuilder builder(made->path, common::PartsSchema());
        int rows = 0;
        // The part number has no limit of its own; the row count ends both loops. Rows are added
        // number by number, so those of one category are scattered until the query sorts them.
        for (int number = 1; rows < kRows; ++number) {
            for (int category = 1; category <= 22 && rows < kRows; ++category) {
                if (category == 2) {
                    continue;
                }
                // The row limit is not tested here, so a part once begun gets all its rows and the
                // total can end slightly above kRows.
                for (int r = 0; r < common::RowsPerPart(category); ++r, ++rows) {
                    common::PeopleRow row;
                    row.PictureID = static_cast<int16_t>(category);
                    row.FileNo = static_cast<int16_t>(number);
                    row.who_main = QString::number(r + 1);
                    // The same index picks picture and mask, so the two match. It grows by two
                    // within a part, because both rows and r advance: a part starting at row 0
                    // uses variants 0, 2 and so on.
                    row.photo_main = mains[(rows + r) % mains.size()];
                    row.photo_mask = masks[(rows + r) % masks.size()];
                    row.Width = 150;
                    row.Height = 100;
                    // Only the first row of part number 1 in each category carries a count, 10000
                    // / 22 / 2 = 227; the other rows leave the field null.
                    row.FileCnt =
                        number == 1 && r == 0 ? std::optional<int16_t>(kRows / 22 / 2) : std::nullopt;
                    builder.AddRow(row.Values());
                }
                ++made->parts;
            }
        }
        const platform::FileResult written = builder.Commit();
        if (!written.ok()) {
            std::fprintf(stderr, "cannot build the table: %s\n", qPrintable(written.error));
        }
        return made;
    }();
    return *table;
}

// A data control on the shared table with two bound picture holders, as the palette has.
struct Palette {
    // The bindings below capture this object's address, so a Palette has to stay where it was
    // built for as long as the control can call them.
    DataControl control{common::PartsSchema()};
    Picture main;
    Picture mask;

    explicit Palette(bool bound) {
        control.SetDatabaseName(SharedTable().path);
        // The sort brings a category's parts together, and the rows of a part in sequence.
        // FillPage and the jump benchmark rely on this when they step from part to part by a fixed
        // number of rows.
        control.SetRecordSource(QStringLiteral("SELECT * FROM people ORDER BY PictureID,FileNo,who_main"));
        control.SetReadOnly(true);
        // The database, the query and the read-only mode are set first, so that the refresh opens
        // the records with them.
        control.Refresh();
        if (bound) {
            control.BindPicture({QStringLiteral("photo_main"),
                                 [this] { return main; },
                                 [this](const Picture& p) { main = p; },
                                 {},
                                 nullptr});
            control.BindPicture({QStringLiteral("photo_mask"),
                                 [this] { return mask; },
                                 [this](const Picture& p) { mask = p; },
                                 {},
                                 nullptr});
        }
    }
};

void MoveThroughRows(benchmark::State& state, bool bound) {
    Palette palette(bound);
    Recordset& rs = palette.control.Recordset();
    for (auto _ : state) {
        rs.MoveNext();
        // Wraps round at the end so the loop can run for any number of iterations; the pass that
        // wraps also pays for a MoveFirst.
        if (rs.IsEOF()) {
            rs.MoveFirst();
        }
        benchmark::DoNotOptimize(palette.main.Width());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_MoveNextWithTwoBoundPictures(benchmark::State& state) {
    MoveThroughRows(state, true);
}
// The same walk with no pictures bound. The gap to the bound run is the price of bringing two
// pictures along with every move.
void BM_MoveNextWithoutBindings(benchmark::State& state) {
    MoveThroughRows(state, false);
}

void BM_FindFirstPart(benchmark::State& state) {
    Palette palette(false);
    Recordset& rs = palette.control.Recordset();
    int i = 0;
    for (auto _ : state) {
        // Categories run from 3 to 22, which avoids category 2 as it has no rows. The number jumps
        // by 37 within 1 to 200, so i = 0 looks for 3 and 1, i = 1 for 4 and 38, and the pairs
        // repeat only after 200 searches.
        const int category = 3 + i % 20;
        const int number = 1 + i * 37 % 200;
        rs.FindFirst(QStringLiteral("PictureID = %1 and FileNo = %2").arg(category).arg(number));
        benchmark::DoNotOptimize(rs.NoMatch());
        ++i;
    }
}

// Copies the bound pictures of five parts, one part further per slot, as a thumbnail page loads.
void FillPage(Palette& palette, int recsPerPart, std::vector<Picture>& held) {
    // Expects the recordset on the first row of a part and `held` with room for ten pictures: slot
    // 0 fills entries 0 and 1, slot 4 entries 8 and 9. It leaves the recordset moved on past the
    // fifth part.
    Recordset& rs = palette.control.Recordset();
    for (int slot = 0; slot < 5; ++slot) {
        benchmark::DoNotOptimize(rs.Field(u"FileNo").ToInt16());
        held[slot * 2] = palette.main;
        held[slot * 2 + 1] = palette.mask;
        rs.Move(recsPerPart);
    }
}

// The first page of a category: find its first part, then five parts.
void BM_ThumbnailFirstPage(benchmark::State& state) {
    Palette palette(true);
    std::vector<Picture> held(10);
    int i = 0;
    for (auto _ : state) {
        const int category = 3 + i++ % 20;
        // Every pass starts its search from the first record, wherever the previous page left off.
        palette.control.Recordset().MoveFirst();
        palette.control.Recordset().FindFirst(QStringLiteral("PictureID = %1").arg(category));
        FillPage(palette, common::RowsPerPart(category), held);
    }
}

// A jump to a later page: find the category, move to the page's first part, then five parts.
void BM_ThumbnailJump(benchmark::State& state) {
    Palette palette(true);
    std::vector<Picture> held(10);
    int i = 0;
    for (auto _ : state) {
        const int category = 3 + i++ % 20;
        palette.control.Recordset().FindFirst(QStringLiteral("PictureID = %1").arg(category));
        // Skips 100 whole parts, so the page starts at the category's 101st part; with two rows a
        // part that is 200 rows on.
        palette.control.Recordset().Move(100 * common::RowsPerPart(category));
        FillPage(palette, common::RowsPerPart(category), held);
    }
}

BENCHMARK(BM_MoveNextWithTwoBoundPictures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveNextWithoutBindings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindFirstPart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThumbnailFirstPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThumbnailJump)->Unit(benchmark::kMillisecond);

} // namespace
