#include "compose/PortraitAtEnd.h"
#include "common/Category.h"
#include "frame/document/PortraitDocument.h"
#include "platform/system/RecoveryCopies.h"
#include "support/ArrangedModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace frame;

namespace {

// A loaded composition's portrait, a program folder and a recovery root of its own.
class PortraitAtEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc.AppPath = app.path();
        state.Parts_Big[common::kMouthCategory] = PartRecord{5, 120, 200, 120, 200, 60, 30, 0, 0, 0, 0, 0, 0};
        state.Stamps[1].Text = QStringLiteral("やあ");
    }

    QString Keep() {
        platform::RecoveryCopies copies(root);
        const QString error = compose::KeepPortraitAtEnd(model, copies).error;
        folder = copies.Folder();
        return error;
    }

    // The part of category 13 in a saved portrait.
    static PartRecord MouthIn(const QString& path) {
        PortraitState read;
        DocumentState readDoc;
        EXPECT_EQ(LoadPortrait(read, readDoc, path).outcome, PortraitReadOutcome::Read) << path.toStdString();
        EXPECT_EQ(read.Stamps[1].Text, QStringLiteral("やあ"));
        return read.Parts_Big[common::kMouthCategory];
    }

    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir app;
    QTemporaryDir stateHome;
    const QString root = stateHome.filePath("pelmora/recovery");
    SessionModel model;
    PortraitState& state = Arrange(model).Portrait;
    DocumentState& doc = Arrange(model).Document;
    QString folder; // the recovery folder of the last Keep, empty when none was made
};

} // namespace

TEST_F(PortraitAtEndTest, UntitledPortraitGoesToTheAutosaveAsOnClosing) {
    EXPECT_EQ(Keep(), QString());
    EXPECT_EQ(MouthIn(app.filePath("Zuruda.sav")).FileNo, 5);
    EXPECT_TRUE(folder.isEmpty());
}

// Where the autosave cannot be written (a folder in its place), a copy that opens as a
// portrait is kept instead, and the folder is left alone.
TEST_F(PortraitAtEndTest, UntitledPortraitWhoseAutosaveCannotBeWrittenIsKeptAsACopy) {
    ASSERT_TRUE(QDir(app.path()).mkdir("Zuruda.sav"));
    EXPECT_EQ(Keep(), QString());
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_EQ(MouthIn(folder + QStringLiteral("/無題.kzt")).FileNo, 5);
    EXPECT_TRUE(QFileInfo(app.filePath("Zuruda.sav")).isDir());
}

// A titled portrait is never written over its document without a question: unchanged it needs
// nothing; changed it goes to a copy named after it, ending in ".kzt" so that it opens as one.
TEST_F(PortraitAtEndTest, TitledPortraitIsCopiedOnlyWhenChangedAndItsDocumentStaysAsItWas) {
    for (const QString& name : {QStringLiteral("face.kzt"), QStringLiteral("face")}) {
        doc.PortraitFileName = app.filePath(name);
        state.Parts_Big[common::kMouthCategory].X = 120;
        ASSERT_TRUE(SavePortrait(state, doc.PortraitFileName).ok());
        const QByteArray saved = Bytes(doc.PortraitFileName);
        EXPECT_EQ(Keep(), QString());
        EXPECT_TRUE(folder.isEmpty()) << name.toStdString();

        state.Parts_Big[common::kMouthCategory].X = 150;
        EXPECT_EQ(Keep(), QString());
        ASSERT_FALSE(folder.isEmpty()) << name.toStdString();
        EXPECT_EQ(MouthIn(folder + QStringLiteral("/face.kzt")).X, 150) << name.toStdString();
        EXPECT_EQ(Bytes(doc.PortraitFileName), saved) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(app.filePath("Zuruda.sav")));
    }
}

TEST_F(PortraitAtEndTest, APortraitThatCanBeKeptNowhereIsReported) {
    ASSERT_TRUE(QDir(app.path()).mkdir("Zuruda.sav"));
    QFile blocker(stateHome.filePath("pelmora"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // the recovery root cannot be made
    const QString error = Keep();
    EXPECT_TRUE(error.contains(app.filePath("Zuruda.sav")) && error.contains(root)) << error.toStdString();
}

// At the end signal as on a save: a stamp text that Shift-JIS cannot hold writes no half
// document, neither over the autosave nor as a copy, and says why.
TEST_F(PortraitAtEndTest, AStampThatShiftJisCannotHoldLeavesTheAutosaveWhole) {
    const QString autosave = app.filePath("Zuruda.sav");
    ASSERT_TRUE(SavePortrait(state, autosave).ok());
    const QByteArray oldPortrait = Bytes(autosave);
    const QByteArray oldStamps = Bytes(autosave + ".sac");
    state.Parts_Big[common::kMouthCategory].X = 140;
    state.Stamps[1].Text = QStringLiteral("B😀");
    const QString error = Keep();
    EXPECT_TRUE(error.contains(QStringLiteral("😀"))) << error.toStdString();
    EXPECT_EQ(Bytes(autosave), oldPortrait);
    EXPECT_EQ(Bytes(autosave + ".sac"), oldStamps);
    EXPECT_TRUE(folder.isEmpty() || QDir(folder).entryList(QDir::Files).isEmpty()) << folder.toStdString();
}
