/*
 * Moves the portrait document between disk and `PortraitState`. Reading goes from bytes to records
 * to clamped values in `Parts_Big`, and the user image's place and the figure position are then
 * taken from those clamped values. When no document is read, the default selection is put in place
 * and `NewLayout` is set. Writing encodes a copy of the state and replaces the file as a whole.
 * Record numbers start at 1, as categories do.
 */
#include "frame/document/PortraitFile.h"

#include "common/Category.h"
#include "frame/document/FileMessages.h"
#include "frame/document/PartRecordCodec.h"
#include "frame/document/RecordLimits.h"
#include "frame/state/LayerOrder.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/FileErrorText.h"
#include "platform/system/RegularFile.h"
#include "platform/system/TextFile.h"

#include <QFile>
#include <QFileInfo>

namespace frame {

namespace {

// The `FigurePosMode` value in which the figure steps are kept; DropFixedFigureSteps zeroes them
// in any other mode.
constexpr int kFreeFigurePosition = 3;

// Brings the records read from a document into Parts_Big.
void TakeRecords(PortraitState& state, const PartTable& records) {
    for (int c = 1; c <= kCategoryCount; ++c) {
        // Clamping works on a copy, so `Parts_Big` never holds a raw value from the file.
        PartRecord record = records[c];
        ClampRecordFromFile(c, record);
        state.Parts_Big[c] = record;
    }
}

// Whether a document can be made under `name`: its replacing write can begin there.
platform::FileResult CheckCreatable(const QString& name) {
    // The probe is opened but given no content here; whether opening works is the whole answer.
    platform::AtomicFile probe(name);
    if (const platform::FileResult opened = probe.Open(); !opened.ok()) {
        return {CannotWriteText(name, opened.error), true};
    }
    return {};
}

// Common ending for reads that give no usable document. It passes on the `writing` flag, which
// lets the caller tell a failed conversion from a failed read.
PortraitReadResult Failed(PortraitState& state, DocumentState& doc, PortraitReadOutcome outcome,
                          const platform::FileResult& failure) {
    PutDefaultSelection(state.Parts_Big);
    doc.NewLayout = true;
    return {outcome, failure.error, failure.writing};
}

} // namespace

platform::FileResult ReadPortraitBytes(const QString& name, QByteArray& bytes) {
    bytes.clear();
    QFile file;
    if (const platform::FileResult opened = platform::OpenRegularFile(file, name); !opened.ok()) {
        return {CannotReadText(name, opened.error)};
    }
    const qint64 size = file.size();
    // Another length is not an error at this level: the result is a success with empty `bytes`.
    // DecodePortraitRecords then returns nothing, and ReadPortraitFile reports NotADocument.
    if (size != kPortraitFileBytes && size != kOldPortraitFileBytes) {
        return {};
    }
    bytes = file.read(size);
    // A short read, for instance of a file that shrank after its size was taken, must not pass for
    // a document, so the partial bytes are dropped.
    if (bytes.size() != size) {
        bytes.clear();
        return {CannotReadText(name, platform::FileErrorText(file))};
    }
    return {};
}

std::optional<PartTable> DecodePortraitRecords(const QByteArray& bytes) {
    if (bytes.size() != kPortraitFileBytes && bytes.size() != kOldPortraitFileBytes) {
        return std::nullopt;
    }
    // The length alone tells the form: 616 / 22 gives 28 bytes a record, 528 / 22 gives 24.
    const int recordBytes = static_cast<int>(bytes.size() / kCategoryCount);
    PartTable records{};
    for (int c = 1; c <= kCategoryCount; ++c) {
        // Record 22 starts at 21 * 28 = 588 and ends at 616, or starts at 504 and ends at 528 in
        // the older form.
        records[c] = ReadPartRecord(bytes.constData() + (c - 1) * recordBytes, recordBytes);
    }
    return records;
}

void PutDefaultSelection(PartTable& parts) {
    for (const int c : common::kFaceCategories) {
        parts[c].FileNo = 1;
    }
    for (const int c :
         {common::kBackgroundCategory, common::kUserImageCategory, common::kBodyCategory,
          common::kWrinklesCategory, common::kMoleCategory, common::kBeardCategory, common::kOptionCategory,
          common::kGlassesCategory, common::kHatCategory, common::kBalloonCategory}) {
        parts[c].FileNo = 0;
    }
}

PortraitReadResult ReadPortraitFile(PortraitState& state, DocumentState& doc, const QString& name) {
    if (doc.PortraitFileName.isEmpty()) {
        doc.NewLayout = true;
    }
    if (!QFileInfo::exists(name)) {
        // Written once its parts have their places (SessionModel::WriteNewDocument): records of
        // part numbers alone would read back as a portrait of parts without a place or size.
        PutDefaultSelection(state.Parts_Big);
        // No document supplies a figure position here, so the mode already in `state` decides
        // whether its steps stay.
        DropFixedFigureSteps(state);
        doc.NewLayout = true;
        const platform::FileResult creatable = CheckCreatable(name);
        return {creatable.ok() ? PortraitReadOutcome::Created : PortraitReadOutcome::Failed, creatable.error,
                creatable.writing};
    }
    QByteArray bytes;
    const platform::FileResult read = ReadPortraitBytes(name, bytes);
    if (!read.ok()) {
        return Failed(state, doc, PortraitReadOutcome::Failed, read);
    }
    const std::optional<PartTable> records = DecodePortraitRecords(bytes);
    if (!records) {
        return Failed(state, doc, PortraitReadOutcome::NotADocument, {NotAPortraitText(name)});
    }
    // Has to precede the conversion and the assignments below, since both use the clamped records
    // in `Parts_Big`.
    TakeRecords(state, *records);
    PortraitReadOutcome outcome = PortraitReadOutcome::Read;
    // The rewrite stores the clamped records. `FigurePosMode` still has its earlier value at this
    // point, but that cannot alter the bytes, because the steps of an older record are 0 in every
    // mode.
    if (bytes.size() == kOldPortraitFileBytes) {
        // An older document is written again in the current form (its steps read as 0).
        if (const platform::FileResult converted = WritePortraitFile(state, name); !converted.ok()) {
            // The older file was readable, yet a failed rewrite makes the whole read Failed, and
            // the part numbers just taken give way to the default selection.
            return Failed(state, doc, PortraitReadOutcome::Failed, converted);
        }
        outcome = PortraitReadOutcome::Converted;
    }
    doc.NewLayout = false;
    // Clamping has already limited this place to the range from 0 to the category count.
    SetUserLayer(state, state.Parts_Big[common::kUserImageCategory].Extra);
    // The background record carries the figure position: its Extra is the mode, limited to 0 to 3,
    // and its steps are the figure's.
    state.FigurePosMode = state.Parts_Big[common::kBackgroundCategory].Extra;
    state.FigureStepX = state.Parts_Big[common::kBackgroundCategory].StepX;
    state.FigureStepY = state.Parts_Big[common::kBackgroundCategory].StepY;
    return {outcome, {}};
}

void DropFixedFigureSteps(PortraitState& state) {
    if (state.FigurePosMode != kFreeFigurePosition) {
        for (const int c : {1, kCategoryCount}) {
            state.Parts_Big[c].StepX = 0;
            state.Parts_Big[c].StepY = 0;
        }
    }
}

QByteArray EncodePortraitFile(const PortraitState& state) {
    // Dropping the steps on a copy leaves the live portrait's own steps in place after a save.
    PortraitState saved = state;
    DropFixedFigureSteps(saved);
    QByteArray bytes;
    bytes.reserve(kPortraitFileBytes);
    for (int c = 1; c <= kCategoryCount; ++c) {
        AppendPartRecord(bytes, saved.Parts_Big[c]);
    }
    return bytes;
}

platform::FileResult WritePortraitFile(const PortraitState& state, const QString& name) {
    if (const platform::FileResult written = platform::WriteFileAtomically(name, EncodePortraitFile(state));
        !written.ok()) {
        return {CannotWriteText(name, written.error), true};
    }
    return {};
}

} // namespace frame
