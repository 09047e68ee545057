/*
 * Draws parts for viewing: a default face made from the first part of each face category, and a
 * sheet showing every part by category. Both pick the full-size rows out of the generated list and
 * lay them through the same compositing function. They rely on the list keeping the full-size row
 * of a part last. The row pointers passed around lead into the caller's vector, which must stay
 * unchanged meanwhile.
 */
#include "ContactSheet.h"

#include "common/Category.h"
#include "common/PartLayers.h"
#include "common/PartsTable.h"

#include <QPainter>
#include <algorithm>
#include <map>

namespace partsgen {

// Lays the rows in the order given, so later ones cover earlier ones. Each part goes at its own
// box position, and the canvas receives the result only at the end.
void ComposeOnto(QImage& canvas, const std::vector<const PartRow*>& fullRows) {
    platform::Picture target(canvas, 24);
    // The sheet only shows the parts to a person: a part that runs out of memory is left out.
    for (const PartRow* row : fullRows) {
        const QRect& b = row->box;
        static_cast<void>(common::LayPart(target, b.x(), b.y(), b.width(), b.height(),
                                          platform::Picture(row->pictures.mask, 24),
                                          platform::Picture(row->pictures.main, 24), b.x(), b.y()));
    }
    canvas = target.pixels();
}

// Returns null if the part does not exist.
const PartRow* FindFullRow(const std::vector<PartRow>& rows, int category, int fileNo) {
    const PartRow* found = nullptr;
    for (const PartRow& row : rows) {
        if (row.pictureId == category && row.fileNo == fileNo) {
            found = &row; // the last row of a part is its full-size row
        }
    }
    return found;
}

namespace {

// Relies on the caller to cope with 0 for a category without rows: the search for part 0 then
// finds nothing and the category is skipped.
int FirstFileNo(const std::vector<PartRow>& rows, int category) {
    for (const PartRow& row : rows) {
        if (row.pictureId == category) {
            return row.fileNo;
        }
    }
    return 0;
}

} // namespace

QImage ComposeDefaultFace(const std::vector<PartRow>& rows, QSize size, const std::vector<int>& extra) {
    std::vector<int> categories(common::kFaceCategories.begin(), common::kFaceCategories.end());
    categories.insert(categories.end(), extra.begin(), extra.end());
    // Sorting puts the extra categories in their place among the face ones, since lower category
    // numbers are laid first.
    std::sort(categories.begin(), categories.end());
    std::vector<const PartRow*> drawn;
    for (int category : categories) {
        if (const PartRow* row = FindFullRow(rows, category, FirstFileNo(rows, category))) {
            drawn.push_back(row);
        }
    }
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    ComposeOnto(canvas, drawn);
    return canvas;
}

QImage RenderContactSheet(const std::vector<PartRow>& rows) {
    constexpr int kTile = 120;
    constexpr int kLabel = 110;
    std::map<int, std::vector<const PartRow*>> byCategory;
    for (const PartRow& row : rows) {
        // Comparing addresses keeps just the last row of each part, so `row` must remain a
        // reference into `rows`.
        if (row.pictureId != 0 && FindFullRow(rows, row.pictureId, row.fileNo) == &row) {
            byCategory[row.pictureId].push_back(&row);
        }
    }
    size_t columns = 1;
    for (const auto& [category, parts] : byCategory) {
        columns = std::max(columns, parts.size());
    }
    // The widest category sets the width: 12 parts need 110 + 12 * 120 = 1550 pixels.
    QImage sheet(kLabel + static_cast<int>(columns) * kTile, static_cast<int>(byCategory.size()) * kTile,
                 QImage::Format_RGB32);
    sheet.fill(QColor(250, 250, 250));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    int line = 0;
    for (const auto& [category, parts] : byCategory) {
        const int top = line * kTile;
        painter.setPen(Qt::black);
        painter.drawText(QRect(4, top, kLabel - 8, kTile), Qt::AlignVCenter,
                         QStringLiteral("%1 %2").arg(category).arg(common::CategoryKey(category)));
        int column = 0;
        for (const PartRow* part : parts) {
            QImage tile(part->pictures.main.size(), QImage::Format_RGB32);
            tile.fill(QColor(205, 222, 236));
            ComposeOnto(tile, {part});
            // Small parts are shown close up: the box with some room around it.
            const int side = std::max({part->box.width(), part->box.height(), 90}) + 16;
            // Cutting the square to the picture keeps out the blank pixels copy() would add beyond
            // its edges. The piece may then not be square, so the scaling keeps its proportions.
            tile = tile.copy(
                QRect(0, 0, side, side).translated(part->box.center() - QPoint(side / 2, side / 2)) &
                tile.rect());
            // The cell is 112 x 100 and ends 104 pixels below the top of the line, just where the
            // part number begins.
            const QRect cell(kLabel + column * kTile + 4, top + 4, kTile - 8, kTile - 20);
            const QImage scaled = tile.scaled(cell.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            painter.drawImage(cell.topLeft(), scaled);
            painter.drawText(QRect(cell.left(), top + kTile - 16, kTile - 8, 14), Qt::AlignLeft,
                             QString::number(part->fileNo));
            ++column;
        }
        ++line;
    }
    return sheet;
}

} // namespace partsgen
