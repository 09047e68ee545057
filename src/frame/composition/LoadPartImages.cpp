#include "frame/composition/LoadPartImages.h"

#include "common/Category.h"
#include "common/DataFiles.h"
#include "common/PartRow.h"
#include "common/PartsTable.h"
#include "frame/composition/ColorVariant.h"
#include "frame/composition/PartEdits.h"
#include "frame/state/FaceSteps.h"
#include "platform/data/DataControl.h"
#include "platform/data/DataError.h"
#include "platform/data/PictureCodec.h"
#include "platform/system/Rounding.h"

#include <exception>
#include <optional>
#include <vector>

namespace frame {

namespace {

// A part's one-third row and its full-size row (one row serves both for a user image).
template <class Row> struct PartRows {
    Row small;
    Row full;
};
using StoredPart = PartRows<common::StoredPartRow>;

// Part fileNo of category c; 1 stands for the category's first part, whatever its number. Its
// pictures are decoded later, together with those of every other part.
std::optional<StoredPart> FindPart(platform::Recordset& rows, int c, int fileNo) {
    rows.FindFirst(fileNo == 1 ? common::CategoryCriteria(c) : common::PartCriteria(c, fileNo));
    if (rows.NoMatch()) {
        return std::nullopt;
    }
    StoredPart part;
    part.small = common::ReadStoredPartRow(rows);
    if (const int toFullSize = common::RowsPerPart(c) - 1) {
        rows.Move(toFullSize);
    }
    part.full = common::ReadStoredPartRow(rows);
    return part;
}

// The user image lives in a database of its own. The data control goes back to the parts
// database whatever happens there; an image database that cannot be read holds no image, a parts
// database that cannot be opened again is thrown (the composer's next step opens it again).
std::optional<StoredPart> FindUserImage(platform::DataControl& parts, const QString& photoPath, int fileNo) {
    const QString partsPath = parts.DatabaseName();
    std::optional<StoredPart> found;
    try {
        parts.SetDatabaseName(photoPath);
        parts.Refresh();
        found = FindPart(parts.Recordset(), common::kUserImageCategory, fileNo);
    } catch (const platform::DataError&) {
        found.reset();
    }
    parts.SetDatabaseName(partsPath);
    parts.Refresh();
    return found;
}

// Same part, same size change, angle and variant: the pictures loaded for it still serve.
bool DrawsAlike(const PartRecord& a, const PartRecord& b) {
    return a.FileNo == b.FileNo && a.DeltaW == b.DeltaW && a.DeltaH == b.DeltaH && a.Angle == b.Angle &&
           a.Extra == b.Extra;
}

int16_t Third(int value) {
    return platform::RoundToInt16(value / 3.0);
}

class PartLoader {
public:
    PartLoader(PortraitState& state, PartPictures& pictures, FigurePositionSwitch& figure, bool newLayout,
               bool replaying)
        : state_(state), pictures_(pictures), figure_(figure), newLayout_(newLayout), replaying_(replaying) {}

    void Apply(int c, const PartRows<common::PartRow>& rows) {
        PartRecord& big = state_.Parts_Big[c];
        big.FileNo = rows.small.FileNo;
        // A record that names a part but holds no size has no place either (a document written
        // before its parts were laid out): it takes the row's, as a chosen part does, and keeps
        // what else it says.
        if (!newLayout_ && (big.Width <= 0 || big.Height <= 0)) {
            TakeRowGeometry(big, rows.full);
        }
        LoadSmall(c, rows.small);
        pictures_.Part_Lead[MainIndex(c)] = rows.full.Main;
        pictures_.Part_Lead[MaskIndex(c)] = rows.full.Mask;
        if (newLayout_) {
            LayOutFull(c, rows.full);
        } else {
            DeriveFromFull(c, rows.full);
        }
        DerivePairSteps(c);
    }

    platform::ImagingError firstError() const { return firstError_; }

private:
    void Note(platform::ImagingError error) {
        if (!firstError_) {
            firstError_ = error;
        }
    }

    void LoadSmall(int c, const common::PartRow& row) {
        platform::Picture& main = pictures_.SmallPart[MainIndex(c)];
        main = row.Main;
        if (common::IsHairCategory(c)) {
            // The palette's previews always show hair in the colour a new portrait starts with.
            Note(ApplyColorVariant(main, kDefaultHairVariant));
        }
        pictures_.SmallPart[MaskIndex(c)] = row.Mask;

        PartRecord& small = state_.Parts_Small[c];
        if (newLayout_) {
            TakeRowGeometry(small, row);
            small.DeltaW = small.DeltaH = small.Extra = 0;
            small.Angle = 0;
        } else {
            const PartRecord& big = state_.Parts_Big[c];
            small.X = Third(big.X);
            small.Y = Third(big.Y);
            small.StdX = Third(big.StdX);
            small.StdY = Third(big.StdY);
            small.DeltaW = Third(big.DeltaW);
            small.DeltaH = Third(big.DeltaH);
            small.Width = row.Width;
            small.Height = row.Height;
            if (c == common::kOptionCategory) {
                TakeOptionPreview(state_, row);
            }
        }
    }

    void LayOutFull(int c, const common::PartRow& row) {
        PartRecord& big = state_.Parts_Big[c];
        TakeRowGeometry(big, row);
        big.DeltaW = big.DeltaH = big.Extra = 0;
        big.Angle = 0;
        if (common::IsHairCategory(c)) {
            big.Extra = kDefaultHairVariant;
            Note(ApplyColorVariant(pictures_.Part_Lead[MainIndex(c)], kDefaultHairVariant));
        }
    }

    void DeriveFromFull(int c, const common::PartRow& row) {
        const PartRecord& big = state_.Parts_Big[c];
        if (c == common::kBackgroundCategory) {
            state_.BgOnTop = row.OptionID1;
        }
        if (c == common::kBackgroundCategory || c == common::kBalloonCategory) {
            if (!replaying_) {
                state_.FigurePosMode = big.Extra;
                state_.FigureStepX = big.StepX;
                state_.FigureStepY = big.StepY;
            }
            figure_.Apply(state_.FigurePosMode);
        }
        if (common::IsFaceAdjustedCategory(c) || c == common::kNoseCategory) {
            Note(ApplyColorVariant(pictures_.Part_Lead[MainIndex(c)], big.Extra));
        }
        if (common::IsFaceAdjustedCategory(c)) {
            if (const auto step = FaceWidthStepOf(big.DeltaW)) {
                state_.FaceWidthStep = platform::ToInt16(*step);
            }
            if (const auto step = FaceHeightStepOf(big.DeltaH)) {
                state_.FaceHeightStep = platform::ToInt16(*step);
            }
        }
    }

    // The spacing step of a pair from either part; the left part's angle is the pair's.
    void DerivePairSteps(int c) {
        const PartRecord& big = state_.Parts_Big[c];
        const bool brow = c == common::kRightBrowCategory || c == common::kLeftBrowCategory;
        const bool eye = c == common::kRightEyeCategory || c == common::kLeftEyeCategory;
        if (!brow && !eye) {
            return;
        }
        (brow ? state_.BrowSpacingStep : state_.EyeSpacingStep) =
            platform::ToInt16(PairSpacingStepOf(big.Extra));
        if (c == common::kLeftBrowCategory || c == common::kLeftEyeCategory) {
            (brow ? state_.BrowAngle : state_.EyeAngle) =
                static_cast<int32_t>(platform::RoundHalfEven(big.Angle / 100.0));
        }
    }

    PortraitState& state_;
    PartPictures& pictures_;
    FigurePositionSwitch& figure_;
    bool newLayout_;
    bool replaying_;
    platform::ImagingError firstError_;
};

} // namespace

platform::ImagingError LoadPartImages(PortraitState& state, DocumentState& doc, PartPictures& pictures,
                                      platform::DataControl& parts, FigurePositionSwitch& figure,
                                      const PartTable* shownBefore) {
    PartLoader loader(state, pictures, figure, doc.NewLayout, shownBefore != nullptr);
    const QString photoPath =
        common::AppFile(doc.AppPath, QString::fromLatin1(common::kUserImagesDatabaseFile));
    std::vector<int> found;                    // the categories whose parts were found, in order
    std::vector<common::StoredPartRow> stored; // their one-third and full-size rows
    std::exception_ptr failure;                // the parts found before it are still taken
    try {
        for (int c = 1; c <= kCategoryCount; ++c) {
            PartRecord& big = state.Parts_Big[c];
            if ((shownBefore && DrawsAlike((*shownBefore)[c], big)) || big.FileNo == 0) {
                continue;
            }
            std::optional<StoredPart> rows = c == common::kUserImageCategory
                                                 ? FindUserImage(parts, photoPath, big.FileNo)
                                                 : FindPart(parts.Recordset(), c, big.FileNo);
            if (!rows) {
                big.FileNo = 0;
                continue;
            }
            found.push_back(c);
            stored.push_back(std::move(rows->small));
            stored.push_back(std::move(rows->full));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    std::vector<common::PartRow> rows = common::DecodePartRows(stored);
    for (size_t i = 0; i < found.size(); ++i) {
        loader.Apply(found[i], {std::move(rows[2 * i]), std::move(rows[2 * i + 1])});
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    // The body's shift goes with the face height also where no face part was loaded (an undo
    // restores the step but not the shift).
    state.ContourNudgeY = platform::ToInt16(ContourNudgeForStep(state.FaceHeightStep));
    doc.NewLayout = false;
    return loader.firstError();
}

std::optional<PartTable> RecolouredParts(const PartTable& shownBefore, const PartPictureArray& picturesBefore,
                                         const PartTable& now, const PartPictureArray& pictures) {
    std::optional<PartTable> reload;
    for (int c = 1; c <= kCategoryCount; ++c) {
        const bool coloured = common::IsHairCategory(c) || common::IsSkinCategory(c);
        // A part chosen anew on the palette comes with its pictures in its colour already.
        if (coloured && now[c].FileNo != 0 && now[c].FileNo == shownBefore[c].FileNo &&
            now[c].Extra != shownBefore[c].Extra && pictures[MainIndex(c)] == picturesBefore[MainIndex(c)]) {
            if (!reload) {
                reload = now;
            }
            (*reload)[c] = shownBefore[c];
        }
    }
    return reload;
}

} // namespace frame
