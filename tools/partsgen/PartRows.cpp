#include "PartRows.h"

#include "common/PartsTable.h"

#include <algorithm>
#include <cmath>

namespace partsgen {

namespace {

// Side of the single-part picture; the same as a one-third face picture.
constexpr int kCloseUpSide = 100;
// Room around the drawn shape, so that the box divided by 3 still holds all of it.
constexpr int kBoxMargin = 3;
// Room between a pair part's farthest pixel and the circle inside its box, for the smoothing of
// a turn.
constexpr qreal kTurnMargin = 2;

QString WhoMain(int category, int fileNo, int row) {
    return QStringLiteral("%1-%2-%3")
        .arg(category, 2, 10, QLatin1Char('0'))
        .arg(fileNo, 4, 10, QLatin1Char('0'))
        .arg(row);
}

// The box of a pair's right part holds the right half and the left half moved onto it, so that
// either half fits its box. It is a square about their common centre with room for the shape to
// turn any way about that centre, so that a turned eye or eyebrow stays whole and its partner,
// the pair offset away, stays out. It starts one pixel past a multiple of 3: then the left
// partner's box, this box moved by the full-size pair offset, divided by 3 is the right part's
// one-third box moved by the one-third offset.
QRect PairRightBox(const Drawing& right, const Drawing& left, QSize canvas) {
    Drawing both = right;
    Append(both, Transformed(left, QTransform::fromTranslate(common::kPartnerOffsetFull, 0)));
    const QImage mask = Render(both, canvas).mask;
    const QPointF centre = QRectF(MaskExtent(mask)).center();
    qreal reach = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            if (line[x] != 0xffffffff) {
                reach = std::max(reach, std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()));
            }
        }
    }
    int side = static_cast<int>(std::ceil(2 * (reach + kTurnMargin)));
    int boxLeft = static_cast<int>(std::floor(centre.x() - side / 2.0));
    const int shift = (boxLeft + 2) % 3;
    boxLeft -= shift;
    side += 2 * shift; // widened on both sides, so the box keeps its centre
    return QRect(boxLeft, static_cast<int>(std::floor(centre.y() - side / 2.0)), side, side);
}

} // namespace

PartRow HeaderRow() {
    PartRow row;
    row.whoMain = WhoMain(0, 0, 1);
    QImage white(kWideCanvas, QImage::Format_RGB32);
    white.fill(Qt::white);
    QImage black(kWideCanvas, QImage::Format_RGB32);
    black.fill(Qt::black);
    // Stored like a part that covers the whole canvas, should anything ever draw it as one.
    row.pictures = {white, black};
    row.box = white.rect();
    return row;
}

std::vector<PartRow> RowsOfPart(int category, const PartDesign& design) {
    Drawing whole = design.drawing;
    Append(whole, design.companion);
    const PartPictures full = Render(whole, design.canvas);
    const PartPictures third = ReduceToThird(full);
    QRect fullBox;
    if (design.leftPartner) {
        fullBox = PairRightBox(design.companion, design.drawing, design.canvas)
                      .translated(-common::kPartnerOffsetFull, 0);
    } else if (common::PairPartner(category) != 0) {
        fullBox = PairRightBox(design.drawing, design.companion, design.canvas);
    } else {
        fullBox = MaskExtent(Render(design.drawing, design.canvas).mask, kBoxMargin);
    }

    std::vector<PartRow> rows;
    const auto add = [&](const PartPictures& pictures, const QRect& box) {
        PartRow row;
        row.pictureId = static_cast<int16_t>(category);
        row.fileNo = design.fileNo;
        row.whoMain = WhoMain(category, design.fileNo, static_cast<int>(rows.size()) + 1);
        row.pictures = pictures;
        row.box = box;
        row.optionId1 = design.optionId1;
        rows.push_back(row);
    };
    add(third, ThirdOfBox(fullBox, third.main.size()));
    if (common::RowsPerPart(category) == 3) {
        QRect box;
        const PartPictures closeUp = RenderCloseUp(design, kCloseUpSide, &box);
        add(closeUp, box);
    }
    add(full, fullBox);
    return rows;
}

std::vector<PartRow> BuildRows(const std::vector<CategoryDesigns>& catalog) {
    std::vector<PartRow> rows{HeaderRow()};
    for (const CategoryDesigns& category : catalog) {
        std::vector<PartDesign> parts = category.parts;
        std::sort(parts.begin(), parts.end(),
                  [](const PartDesign& a, const PartDesign& b) { return a.fileNo < b.fileNo; });
        const size_t first = rows.size();
        for (const PartDesign& part : parts) {
            const std::vector<PartRow> partRows = RowsOfPart(category.category, part);
            rows.insert(rows.end(), partRows.begin(), partRows.end());
        }
        if (rows.size() > first) {
            rows[first].fileCnt = static_cast<int16_t>(parts.size());
        }
    }
    return rows;
}

} // namespace partsgen
