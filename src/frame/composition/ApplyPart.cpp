/*
 * Turns a palette choice into changes of the portrait in two steps, so that the database reading
 * is finished before anything is written. ReadChosenPart checks the choice and fetches its
 * one-third and full-size rows; ApplyChosenPart then fills the small and big records, the main and
 * mask pictures, and the few portrait fields that depend on the category. The second step does not
 * check the category again, so its ChosenPart should come from the first.
 */
#include "frame/composition/ApplyPart.h"

#include "common/Category.h"
#include "common/PartRow.h"
#include "common/PartsTable.h"
#include "frame/composition/ColorVariant.h"
#include "frame/composition/PartEdits.h"
#include "platform/data/Recordset.h"
#include "platform/system/Rounding.h"

namespace frame {

namespace {

// Reads part n of the category and puts the cursor back where it stood.
bool ReadPart(platform::Recordset& rows, const PartChoice& choice, ChosenPart& part) {
    const int before = rows.AbsolutePosition();
    rows.FindFirst(common::CategoryCriteria(choice.category));
    bool found = !rows.NoMatch();
    const auto readRow = [&](common::PartRow& row) {
        found = found && rows.HasValues();
        if (found) {
            row = common::ReadPartRow(rows);
            // A move can run past the category into the next one, so a row counts only while it
            // still carries the chosen category.
            found = row.PictureID == choice.category;
        }
    };
    if (found) {
        // The cursor stands on the first row of part 1. With 4 rows per part, part 3 starts (3 -
        // 1) * 4 = 8 rows further on, and its first row is the one-third row.
        rows.Move((choice.partNumber - 1) * choice.recsPerPart);
        readRow(part.third);
    }
    if (found) {
        // The full-size row is the part's last: 3 rows on when a part has 4. With one row per part
        // the cursor stays and both rows are the same.
        rows.Move(std::max(choice.recsPerPart - 1, 0));
        readRow(part.full);
    }
    // A position of -1 means the cursor stood on no row, so there is no position to set; stepping
    // past the last row leaves it on no row again.
    if (before == -1) {
        rows.MoveLast();
        rows.MoveNext();
    } else {
        rows.SetAbsolutePosition(before);
    }
    return found;
}

platform::Picture Coloured(const platform::Picture& main, int colorMode) {
    platform::Picture copy = main;
    // A part that cannot be recoloured (out of memory) is still better shown in its own colours.
    static_cast<void>(ApplyColorVariant(copy, colorMode));
    return copy;
}

void WriteSmall(PortraitState& portrait, PartPictures& pictures, int c, const common::PartRow& row,
                int offset, int colorMode) {
    PartRecord& r = portrait.Parts_Small[static_cast<size_t>(c)];
    TakeRowGeometry(r, row, RowPlace::Standard, offset);
    r.FileNo = 1;
    pictures.SmallPart[static_cast<size_t>(MainIndex(c))] = Coloured(row.Main, colorMode);
    pictures.SmallPart[static_cast<size_t>(MaskIndex(c))] = row.Mask;
}

void WriteBig(PortraitState& portrait, PartPictures& pictures, int c, const common::PartRow& row, int offset,
              int colorMode) {
    PartRecord& r = portrait.Parts_Big[static_cast<size_t>(c)];
    // A part already placed keeps its place.
    TakeRowGeometry(r, row, r.FileNo == 0 ? RowPlace::Standard : RowPlace::StandardOnly, offset);
    // Set after the geometry, because the old number tells whether the part was already placed.
    r.FileNo = row.FileNo;
    ApplyPairSpacing(portrait, c);
    pictures.Part_Lead[static_cast<size_t>(MainIndex(c))] = Coloured(row.Main, colorMode);
    pictures.Part_Lead[static_cast<size_t>(MaskIndex(c))] = row.Mask;
}

// The category that cannot be worn with c, or 0.
int ExcludedBy(int c) {
    switch (c) {
    case common::kBodyCategory:
        return common::kAnimalBodyCategory;
    case common::kAnimalBodyCategory:
        return common::kBodyCategory;
    case common::kHatCategory:
        return common::kAnimalTopCategory;
    case common::kAnimalTopCategory:
        return common::kHatCategory;
    default:
        return 0;
    }
}

} // namespace

std::optional<ChosenPart> ReadChosenPart(platform::Recordset& rows, const PartChoice& choice) {
    const int c = choice.category;
    if (c < 1 || c > kCategoryCount || choice.pictureCount <= 0 || choice.partNumber < 1 ||
        choice.partNumber > choice.pictureCount) {
        return std::nullopt;
    }
    ChosenPart part{.choice = choice, .third = {}, .full = {}};
    if (!ReadPart(rows, choice, part)) {
        return std::nullopt;
    }
    return part;
}

void ApplyChosenPart(PortraitState& portrait, PartPictures& pictures, const ChosenPart& part) {
    const PartChoice& choice = part.choice;
    const int c = choice.category;
    const int partner = LeftPartner(c);
    // An unpaired category has no partner and is written whatever the side says; a paired one is
    // skipped here when just the left is wanted.
    const bool right = partner == 0 || choice.side != kLeftOnly;
    const bool left = partner != 0 && choice.side != kRightOnly;
    if (right) {
        WriteSmall(portrait, pictures, c, part.third, 0, choice.colorMode);
        if (c == common::kOptionCategory) {
            TakeOptionPreview(portrait, part.third);
        }
    }
    if (left) {
        WriteSmall(portrait, pictures, partner, part.third, common::kPartnerOffsetThird, choice.colorMode);
    }
    if (right) {
        WriteBig(portrait, pictures, c, part.full, 0, choice.colorMode);
    }
    if (left) {
        WriteBig(portrait, pictures, partner, part.full, common::kPartnerOffsetFull, choice.colorMode);
    }
    PartRecord& big = portrait.Parts_Big[static_cast<size_t>(c)];
    if (c == common::kBackgroundCategory || c == common::kBalloonCategory) {
        big.Extra = portrait.FigurePosMode;
    }
    if (c == common::kBackgroundCategory) {
        portrait.BgOnTop = part.full.OptionID1;
    }
    // With file number 0 ComposePortrait skips the excluded part; its pictures stay in their
    // tables.
    if (const int excluded = ExcludedBy(c)) {
        portrait.Parts_Big[static_cast<size_t>(excluded)].FileNo = 0;
        portrait.Cur_FileNo[static_cast<size_t>(excluded)] = 0;
    }
    // Extra depends on the category: the figure position mode for background and balloon, the
    // colour variant for skin and hair.
    if (common::IsSkinCategory(c) || common::IsHairCategory(c)) {
        big.Extra = platform::ToInt16(choice.colorMode);
    }
}

} // namespace frame
