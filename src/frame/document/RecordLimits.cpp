#include "frame/document/RecordLimits.h"

#include "common/Category.h"

#include <algorithm>

namespace frame {

namespace {

// Generous bounds for places: a part may stand partly off the largest canvas, but never so
// far that offsets and one-third values leave 16 bits.
constexpr int kMaxCoordinate = 4096;
// The largest canvas: a mouse resize never makes a part larger.
constexpr int kMaxDrawnWidth = 575;
constexpr int kMaxDrawnHeight = 395;
// The face adjustment's size changes.
constexpr int kMaxFaceDeltaW = 50;
constexpr int kMaxFaceDeltaH = 30;
constexpr int kMaxAngle = 18000;

int16_t Clamp(int value, int low, int high) {
    return static_cast<int16_t>(std::clamp(value, low, high));
}

bool IsMouseSized(int c) {
    return c == common::kUserImageCategory ||
           (c >= common::kRightBrowCategory && c <= common::kGlassesCategory) || c == common::kHatCategory;
}

// A size change the drawing can carry out: the drawn size stays at least one pixel, and a
// mouse resize never exceeds the canvas.
int16_t ClampDelta(int c, int delta, int size, int faceLimit, int canvasLimit) {
    if (delta == 0) {
        return 0;
    }
    if (common::IsFaceAdjustedCategory(c)) {
        delta = std::clamp(delta, -faceLimit, faceLimit);
    } else if (IsMouseSized(c)) {
        delta = std::clamp(delta, 1 - size, std::max(canvasLimit - size, 1 - size));
    } else {
        return 0;
    }
    if (size + delta < 1) {
        delta = 1 - size; // a zero or negative drawn size cannot be scaled to
    }
    return static_cast<int16_t>(delta);
}

int16_t ClampExtra(int c, int extra) {
    switch (c) {
    case common::kBackgroundCategory:
    case common::kBalloonCategory:
        return Clamp(extra, 0, 3); // figure position mode
    case common::kUserImageCategory:
        return Clamp(extra, 0, common::kCategoryCount); // the user image's drawing place
    case common::kHairstyleCategory:
    case common::kFringeCategory:
        return Clamp(extra, 0, 5); // hair colour
    case common::kEarsCategory:
    case common::kContourCategory:
    case common::kNoseCategory:
        return Clamp(extra, 0, 2); // skin tone
    default:
        return common::IsPairCategory(c) ? Clamp(extra, -8, 6) : 0; // pair spacing
    }
}

} // namespace

void ClampRecordFromFile(int c, PartRecord& record) {
    record.FileNo = std::max<int16_t>(record.FileNo, 0);
    for (int16_t* place : {&record.X, &record.Y, &record.StdX, &record.StdY}) {
        *place = Clamp(*place, -kMaxCoordinate, kMaxCoordinate);
    }
    record.Width = std::max<int16_t>(record.Width, 0);
    record.Height = std::max<int16_t>(record.Height, 0);
    record.DeltaW = ClampDelta(c, record.DeltaW, record.Width, kMaxFaceDeltaW, kMaxDrawnWidth);
    record.DeltaH = ClampDelta(c, record.DeltaH, record.Height, kMaxFaceDeltaH, kMaxDrawnHeight);
    record.Extra = ClampExtra(c, record.Extra);
    record.Angle = common::IsPairCategory(c) ? std::clamp(record.Angle, -kMaxAngle, kMaxAngle) : 0;
    record.StepX = Clamp(record.StepX, -3, 17);
    record.StepY = Clamp(record.StepY, -5, 9);
}

} // namespace frame
