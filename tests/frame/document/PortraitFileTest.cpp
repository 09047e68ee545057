/*
 * Exercises saving, loading, converting and repairing portrait documents and their stamp files in
 * a real temporary folder. Tests make a document with SavePortrait or from raw records, read it
 * through LoadPortrait, ReadPortraitFile or OpenPortraitDocument, then check the outcome, the
 * state in memory and the files on disk. The readers change the state and document passed to them,
 * so values set beforehand show what was replaced and what was kept. A current document is 22
 * records of 28 bytes, 616 in all.
 */
#include "common/Category.h"
#include "frame/document/PartRecordCodec.h"
#include "frame/document/PortraitDocument.h"
#include "frame/document/StampFile.h"
#include "frame/state/LayerOrder.h"
#include "platform/system/RegularFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace frame;

namespace {

// gtest makes a new fixture for each test, so the folder, portrait and document start fresh and no
// file carries over from one test to the next.
class PortraitFileTest : public ::testing::Test {
protected:
    void SetUp() override { ResetLayerOrder(state); }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // A file that cannot be opened gives the same empty array as an empty file, so comparisons
    // need content that is not empty to prove that the file exists.
    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Opening for writing truncates an existing file. The file is closed on return, so the bytes
    // are on disk before the code under test reads them.
    static void WriteAll(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A document whose records are made by `fill` from a zeroed record per category.
    template <typename Fill> static QByteArray Document(int recordBytes, Fill fill) {
        // Records follow one another in category order, so category c starts at (c - 1) *
        // recordBytes. Cutting each record at the older length drops its steps, which turns the
        // same `fill` into an older document.
        QByteArray bytes;
        for (int c = 1; c <= kCategoryCount; ++c) {
            PartRecord r;
            fill(c, r);
            QByteArray record;
            AppendPartRecord(record, r);
            bytes += record.left(recordBytes);
        }
        return bytes;
    }

    QTemporaryDir dir;
    PortraitState state;
    DocumentState doc;
};

// Values stay within the ranges the reader enforces, so they must come back unchanged: category 6
// gets X 60 and Y 30. The turn goes on an eye because the reader resets the angle of parts outside
// the pairs.
void TypicalRecord(int c, PartRecord& r) {
    r.FileNo = static_cast<int16_t>(c);
    r.X = r.StdX = static_cast<int16_t>(10 * c);
    r.Y = r.StdY = static_cast<int16_t>(5 * c);
    r.Width = r.Height = 60;
    if (c == common::kRightEyeCategory) {
        r.Angle = -4500;
        r.Extra = -4;
        r.DeltaW = 12;
    }
}

} // namespace

// A missing document starts from the default selection as a new layout; it is not written
// until its parts have their places (the session writes it after the first part load).
TEST_F(PortraitFileTest, MissingDocumentStartsFromTheDefaultSelectionUnwritten) {
    state.Parts_Big[common::kAnimalBodyCategory].FileNo = 9; // records 5 and 21 keep what memory holds
    state.Stamps[2].Text = QStringLiteral("残る");
    state.Stamps[2].Shown = -1;
    const PortraitReadResult result = LoadPortrait(state, doc, Path("Zuruda.sav"));
    EXPECT_EQ(result.outcome, PortraitReadOutcome::Created);
    EXPECT_TRUE(result.error.isEmpty());
    EXPECT_TRUE(doc.NewLayout);

    // Hidden files are listed as well, because the temporary file of a save starts with a dot and
    // would otherwise go unnoticed. The document itself must be absent.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Zuruda.sav.sac"});
    for (int c = 1; c <= kCategoryCount; ++c) {
        // The default selection gives part 1 to the hairstyle, ears, contour, fringe and the run
        // from right brow to nose. Other categories become 0, apart from the animal body, which
        // keeps the 9 set above.
        const int expected = (c == common::kAnimalBodyCategory) ? 9
                             : (c == common::kHairstyleCategory || c == common::kEarsCategory ||
                                c == common::kContourCategory ||
                                (c >= common::kRightBrowCategory && c <= common::kNoseCategory) ||
                                c == common::kFringeCategory)
                                 ? 1
                                 : 0;
        EXPECT_EQ(state.Parts_Big[c].FileNo, expected) << c;
    }
    // The stamp file is created with every stamp hidden, the texts kept.
    const QStringList lines =
        QString::fromLatin1(ReadAll(Path("Zuruda.sav.sac"))).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "\"\",0,\"\",0,#FALSE#,#FALSE#,#FALSE#,#FALSE#,0,0,0,0,0,0,0,0,0,0,#FALSE#");
    EXPECT_EQ(state.Stamps[2].Text, QStringLiteral("残る"));
    EXPECT_EQ(state.Stamps[2].Shown, 0);
}

TEST_F(PortraitFileTest, SavedPortraitReadsBackWithLayerAndFigurePosition) {
    const QString name = Path("face.kzt");
    for (int c = 1; c <= kCategoryCount; ++c) {
        TypicalRecord(c, state.Parts_Big[c]);
    }
    // The background's record holds the figure position: Extra is the mode and the steps go with
    // it. It is set to match FigurePosMode below, so that the records can be compared as a whole
    // after loading.
    state.Parts_Big[common::kBackgroundCategory].Extra = 3;
    state.Parts_Big[common::kBackgroundCategory].StepX = 17;
    state.Parts_Big[common::kBackgroundCategory].StepY = -5;
    // For the user image, Extra is its place in the layer order. Place 5 must come back as
    // category 2 in Layer_Order[5].
    state.Parts_Big[common::kUserImageCategory].Extra = 5;
    state.FigurePosMode = 3;
    WriteAll(name, QByteArray(1000, 'x')); // an existing longer file is replaced whole
    ASSERT_TRUE(SavePortrait(state, name).ok());
    EXPECT_EQ(ReadAll(name).size(), kPortraitFileBytes);

    // Loading into a separate portrait makes sure that the compared values come from the file and
    // not from memory.
    PortraitState loaded;
    ResetLayerOrder(loaded);
    doc.PortraitFileName = name;
    const PortraitReadResult result = LoadPortrait(loaded, doc, name);
    EXPECT_EQ(result.outcome, PortraitReadOutcome::Read);
    EXPECT_FALSE(doc.NewLayout);
    EXPECT_EQ(loaded.Parts_Big, state.Parts_Big);
    EXPECT_EQ(loaded.Layer_Order[5], 2);
    EXPECT_EQ(loaded.FigurePosMode, 3);
    EXPECT_EQ(loaded.FigureStepX, 17);
    EXPECT_EQ(loaded.FigureStepY, -5);
}

// Mode 1 is a fixed position, so steps have no meaning in the file. The writer zeroes them in its
// own copy, while DropFixedFigureSteps does the same to the portrait in memory.
TEST_F(PortraitFileTest, StepsAreZeroedOutsideTheFreeFigurePosition) {
    state.FigurePosMode = 1;
    for (const int c : {common::kBackgroundCategory, common::kBalloonCategory}) {
        state.Parts_Big[c].StepX = 4;
        state.Parts_Big[c].StepY = 2;
    }
    const PortraitState before = state;
    ASSERT_TRUE(WritePortraitFile(state, Path("a.kzt")).ok());
    EXPECT_EQ(state.Parts_Big, before.Parts_Big) << "the writer works on a copy";
    // Read before DropFixedFigureSteps runs, so the zeros in the file can only come from the
    // writer.
    const QByteArray bytes = ReadAll(Path("a.kzt"));
    DropFixedFigureSteps(state);
    for (const int c : {common::kBackgroundCategory, common::kBalloonCategory}) {
        EXPECT_EQ(state.Parts_Big[c].StepX, 0);
        EXPECT_EQ(state.Parts_Big[c].StepY, 0);
        // Records are 28 bytes each, so category 22 starts at byte 588.
        const PartRecord onDisk = ReadPartRecord(bytes.constData() + (c - 1) * 28, 28);
        EXPECT_EQ(onDisk.StepX, 0);
        EXPECT_EQ(onDisk.StepY, 0);
    }
}

// The length of the file tells the reader which form it has. The rewritten file must equal a
// current document made from the same records, with zero steps, and the values in memory must
// survive the conversion.
TEST_F(PortraitFileTest, OlderDocumentIsConvertedInPlace) {
    const QString name = Path("old.kzt");
    WriteAll(name, Document(kOldPartRecordBytes, TypicalRecord));
    doc.PortraitFileName = name;
    const PortraitReadResult result = ReadPortraitFile(state, doc, name);
    EXPECT_EQ(result.outcome, PortraitReadOutcome::Converted);
    EXPECT_FALSE(doc.NewLayout);
    EXPECT_EQ(ReadAll(name), Document(kPartRecordBytes, TypicalRecord));
    EXPECT_EQ(state.Parts_Big[common::kRightEyeCategory].Angle, -4500);
    EXPECT_EQ(state.Parts_Big[common::kRightEyeCategory].Extra, -4);
}

// The Part's rule: a regular file of another length is neither read nor changed, and it stays
// the document's name, so that closing asks before anything is written over it.
TEST_F(PortraitFileTest, FileOfAnotherLengthIsNeitherReadNorChangedButKeepsItsName) {
    doc.AppPath = dir.path();
    const QString name = Path("notes.kzt");
    // One byte more than the 616 of a current document, so a check for a minimum length would
    // wrongly accept it.
    const QByteArray content(617, '\x7f');
    WriteAll(name, content);
    // Set to 0 so that the 1 expected below proves that the default selection was applied.
    state.Parts_Big[common::kMouthCategory].FileNo = 0;
    const PortraitReadResult result = OpenPortraitDocument(state, doc, name);
    EXPECT_EQ(result.outcome, PortraitReadOutcome::NotADocument);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(doc.PortraitFileName, name);
    EXPECT_TRUE(doc.NewLayout);
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].FileNo, 1);
    EXPECT_EQ(ReadAll(name), content);
    // Nothing may be created beside the refused file, and no autosave may appear in the program
    // folder either.
    EXPECT_FALSE(QFile::exists(name + ".kzm"));
    EXPECT_FALSE(QFile::exists(Path("Zuruda.sav")));
}

// The length is right, so the document counts as readable and each field is limited by itself. The
// limits depend on the category: the same Extra of -32768 becomes -8 for an eye and 0 for the user
// image.
TEST_F(PortraitFileTest, CraftedValuesAreBroughtIntoTheProgramsRanges) {
    const QString name = Path("crafted.kzt");
    WriteAll(name, Document(kPartRecordBytes, [](int, PartRecord& r) {
                 r.FileNo = -5;
                 r.X = r.Y = r.StdX = r.StdY = 32767;
                 r.Width = 1;
                 r.Height = -20;
                 r.DeltaW = 32767;
                 r.DeltaH = -32768;
                 r.Extra = -32768;
                 r.Angle = INT32_MIN;
                 r.StepX = 32767;
                 r.StepY = -32768;
             }));
    const PortraitReadResult result = ReadPortraitFile(state, doc, name);
    ASSERT_EQ(result.outcome, PortraitReadOutcome::Read);
    for (int c = 1; c <= kCategoryCount; ++c) {
        const PartRecord& r = state.Parts_Big[c];
        EXPECT_EQ(r.FileNo, 0) << c;
        EXPECT_LE(r.X, 4096) << c;
        EXPECT_GE(r.Height, 0) << c;
        // The limit applies to the resulting width and not to DeltaW alone: width plus change must
        // stay between 1 and 575.
        EXPECT_GE(r.Width + r.DeltaW, 1) << c;
        EXPECT_LE(r.Width + r.DeltaW, 575) << c;
        EXPECT_GE(r.Angle, -18000) << c;
        EXPECT_LE(r.StepX, 17) << c;
        EXPECT_GE(r.StepY, -5) << c;
    }
    EXPECT_EQ(state.Parts_Big[common::kUserImageCategory].Extra, 0);  // layer place within 0..22
    EXPECT_EQ(state.Parts_Big[common::kBackgroundCategory].Extra, 0); // figure mode within 0..3
    EXPECT_EQ(state.Parts_Big[common::kRightEyeCategory].Extra, -8);
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].Angle, 0); // only the pairs turn
    EXPECT_EQ(state.Parts_Big[common::kBodyCategory].DeltaW, 0); // the body is never resized
    EXPECT_EQ(state.Parts_Big[common::kContourCategory].DeltaW, 50);
    EXPECT_EQ(state.FigurePosMode, 0);
    // The mode was limited to 0, yet the step is still 17. Reading limits the steps but does not
    // clear them for a fixed position.
    EXPECT_EQ(state.FigureStepX, 17);

    // The second document tests the upper limits of Extra and the lower limit of a resize. A width
    // of 40 allows a change of -39 at most, which leaves one pixel.
    WriteAll(name, Document(kPartRecordBytes, [](int c, PartRecord& r) {
                 r.Extra = 30000;
                 r.Width = 40;
                 r.DeltaW = c == common::kUserImageCategory ? -32768 : 0;
             }));
    ASSERT_EQ(ReadPortraitFile(state, doc, name).outcome, PortraitReadOutcome::Read);
    EXPECT_EQ(state.Parts_Big[common::kUserImageCategory].Extra, 22);
    EXPECT_EQ(state.Parts_Big[common::kUserImageCategory].DeltaW, -39);
    // Place 22 is the last in the layer order, so the limited value must still be a valid index
    // there.
    EXPECT_EQ(state.Layer_Order[22], 2);
    EXPECT_EQ(state.Parts_Big[common::kBackgroundCategory].Extra, 3);
    EXPECT_EQ(state.Parts_Big[common::kHairstyleCategory].Extra, 5);
    EXPECT_EQ(state.Parts_Big[common::kNoseCategory].Extra, 2);
    EXPECT_EQ(state.Parts_Big[common::kWrinklesCategory].Extra, 0);
}

TEST_F(PortraitFileTest, WriteFailuresAreReportedAndLeaveNoFile) {
    // The folder does not exist, so creating the file fails whatever rights the user has.
    const QString name = Path("missing-folder/face.kzt");
    const platform::FileResult result = SavePortrait(state, name);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(name));
    EXPECT_FALSE(QFile::exists(name));

    // Loading a missing document checks that it can be made; the failure is of a write, not a read.
    const PortraitReadResult load = LoadPortrait(state, doc, name);
    EXPECT_EQ(load.outcome, PortraitReadOutcome::Failed);
    EXPECT_TRUE(load.error.contains(name));
    EXPECT_TRUE(load.writing);
    EXPECT_TRUE(doc.NewLayout);
}

// Save As over an existing document and the autosave pair, on a full disk.
TEST_F(PortraitFileTest, FullDiskKeepsTheSavedPortraitAndReportsTheFailure) {
    for (const QString& name : {Path("face.kzt"), AutosavePath(dir.path())}) {
        ASSERT_TRUE(SavePortrait(state, name).ok());
        const QByteArray document = ReadAll(name);
        const QByteArray stamps = ReadAll(StampFileName(name));
        state.Parts_Big[common::kMouthCategory].FileNo = 4;
        platform::FileResult result;
        {
            // A document of 616 bytes does not fit into a limit of 100, so the save breaks off
            // partway. The block ends the limit before the files are compared and before the next
            // name is saved.
            testing_support::FileSizeLimit full(100);
            result = SavePortrait(state, name);
        }
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.error.contains(name));
        // Document and stamp file belong together, so a failed save must leave both at their
        // earlier content, not just one.
        EXPECT_EQ(ReadAll(name), document);
        EXPECT_EQ(ReadAll(StampFileName(name)), stamps);
    }
}

// A name that can be neither read nor created gives way to the autosave, untitled, as a start
// without a command line would: the last untitled portrait is shown and kept, never replaced
// by a default one, and nothing is made beside the name.
TEST_F(PortraitFileTest, NameThatCannotBeReadGivesWayToTheAutosave) {
    doc.AppPath = dir.path();
    // Part 7 marks the autosave. Each case resets the mouth to 0 first, so finding 7 afterwards
    // proves that the autosave was read again.
    state.Parts_Big[common::kMouthCategory].FileNo = 7;
    ASSERT_TRUE(SavePortrait(state, AutosavePath(dir.path())).ok());
    const QByteArray autosave = ReadAll(Path("Zuruda.sav"));
    // Opening a FIFO for reading normally waits for a writer, so the loader has to look at the
    // file type first; otherwise this test would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("fifo.kzt")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.kzt"));
    const struct {
        QString name;
        QString reason;
    } cases[] = {
        {Path("fifo.kzt"), platform::NotRegularFileReason()},
        {Path("folder.kzt"), platform::NotRegularFileReason()},
        {QStringLiteral("/dev/null"), platform::NotRegularFileReason()},
        {Path("missing-folder/new.kzt"), QString()}, // cannot be created
    };
    for (const auto& c : cases) {
        state.Parts_Big[common::kMouthCategory].FileNo = 0;
        doc.PortraitFileName = c.name;
        const PortraitReadResult load = OpenPortraitDocument(state, doc, c.name);
        EXPECT_EQ(load.outcome, PortraitReadOutcome::Failed) << c.name.toStdString();
        EXPECT_TRUE(load.error.contains(c.name) && load.error.contains(c.reason)) << load.error.toStdString();
        // Only the name that had to be created failed in writing.
        EXPECT_EQ(load.writing, c.reason.isEmpty()) << c.name.toStdString();
        // The name is cleared so that a later save cannot go to a path that could not be read.
        EXPECT_TRUE(doc.PortraitFileName.isEmpty());
        EXPECT_EQ(state.Parts_Big[common::kMouthCategory].FileNo, 7) << c.name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(c.name + ".kzm")) << c.name.toStdString();
    }
    // Compared after all the cases, so a single opening that rewrote the autosave would show. The
    // FIFO must also still be one, not replaced by a regular file.
    EXPECT_EQ(ReadAll(Path("Zuruda.sav")), autosave);
    EXPECT_FALSE(QFileInfo(Path("fifo.kzt")).isFile());
}

// The autosave itself unreadable: the portrait is untitled with the default selection.
TEST_F(PortraitFileTest, UnreadableAutosaveStartsUntitledFromTheDefaultSelection) {
    doc.AppPath = dir.path();
    // With the autosave itself blocked there is nothing left to fall back on, so the default
    // selection is used in memory only.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("Zuruda.sav")).constData(), 0600), 0);
    // An empty name stands for a start without a document, which leads to the autosave in AppPath.
    const PortraitReadResult load = OpenPortraitDocument(state, doc, QString());
    EXPECT_EQ(load.outcome, PortraitReadOutcome::Failed);
    EXPECT_TRUE(load.error.contains(Path("Zuruda.sav")));
    EXPECT_TRUE(doc.PortraitFileName.isEmpty());
    EXPECT_TRUE(doc.NewLayout);
    EXPECT_EQ(state.Parts_Big[common::kMouthCategory].FileNo, 1);
    EXPECT_FALSE(QFileInfo::exists(Path("Zuruda.sav.sac")));
}

// A save killed on an earlier run left its temporary file beside the document; opening the
// document removes it.
TEST_F(PortraitFileTest, OpeningRemovesTheLeftoverOfAKilledSave) {
    const QString name = Path("face.kzt");
    ASSERT_TRUE(SavePortrait(state, name).ok());
    // The child exits at once and only lends its process id. Once it has been waited for, the id
    // belongs to no running process, so a temporary file that carries it looks like the remains of
    // a dead save.
    const pid_t child = fork();
    if (child == 0) {
        // _exit skips the exit handlers and buffered output copied from the parent, which would
        // otherwise run or print twice.
        _exit(0);
    }
    // The wait is needed because an exited child keeps its id until it is collected and would
    // still seem to exist.
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    // The name is a dot, the document's name, the writing process's id and a suffix. The cleanup
    // recognises leftovers by this pattern, so a change to the writer's naming has to be made here
    // too.
    const QString leftover = Path(".face.kzt.writing-" + QString::number(child) + "-Ab12Cd");
    QFile(leftover).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::exists(leftover));
    EXPECT_EQ(LoadPortrait(state, doc, name).outcome, PortraitReadOutcome::Read);
    EXPECT_FALSE(QFile::exists(leftover));
}

// Without a file the standard spelling is returned; once a file exists in another case, its own
// spelling is used. The stamp file follows that spelling, so the pair stays together. An empty
// file is enough, as only its name matters.
TEST_F(PortraitFileTest, AutosaveIsFoundInAnyLetterCase) {
    EXPECT_EQ(AutosavePath(dir.path()), Path("Zuruda.sav"));
    WriteAll(Path("zuruda.sav"), {});
    EXPECT_EQ(AutosavePath(dir.path()), Path("zuruda.sav"));
    EXPECT_EQ(StampFileName(Path("zuruda.sav")), Path("zuruda.sav.sac"));
}
