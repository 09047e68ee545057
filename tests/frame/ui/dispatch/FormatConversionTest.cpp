/*
 * Checks how a format code becomes a file extension, how that extension is put on a file name, and
 * how the conversion command writes an image window's file in another format. The command tests
 * start from a window whose pixels differ from its file on disk, so the result tells which of the
 * two was read. The format comes from the scripted save-options answer, and the cases go through
 * success, cancel, a missing source, a format without a writer, an existing target and no window
 * at all. The last test reaches the same commands through the main window's menu and toolbar.
 */
#include "frame/ui/FormatConversion.h"
#include "DispatchFixture.h"
#include "frame/ui/SaveDocument.h"
#include "support/MainWindowItems.h"

#include <QAction>
#include <QFile>
#include <QToolBar>
#include <set>
#include <vector>

using namespace frame;
using dispatch_test::DispatchTest;
using dispatch_test::TestPicture;

namespace {

TEST(FormatExtensionTest, EveryCodeOfTheTableAndNoOther) {
    const std::pair<std::vector<int>, const char*> rows[] = {
        {{1}, ".pcx"},
        {{2}, ".gif"},
        {{3, 25}, ".tif"},
        {{4}, ".tga"},
        {{5, 20, 30}, ".cmp"},
        {{6, 14, 74}, ".bmp"},
        {{10, 11, 21, 22, 23, 24}, ".jpg"},
        {{15}, ".wmf"},
        {{16, 63}, ".eps"},
        {{50}, ".cal"},
        {{51}, ".mac"},
        {{52}, ".img"},
        {{53}, ".msp"},
        {{54}, ".wpg"},
        {{55}, ".ras"},
        {{56}, ".pct"},
        {{57}, ".pcd"},
        {{66, 67, 68}, ".fax"},
        {{69, 70}, ".fxs"},
        {{71, 72, 73}, ".ica"},
        {{75}, ".png"},
        {{76}, ".psd"},
    };
    // Gathers the codes from the rows so that the sweep below can skip them; a code added to the
    // function has to be added to a row as well, or the sweep fails on it.
    std::set<int> listed;
    for (const auto& [codes, extension] : rows) {
        for (const int code : codes) {
            EXPECT_EQ(FormatExtension(code), QString(extension)) << code;
            listed.insert(code);
        }
    }
    // Codes outside the table must give an empty extension, not a default one. The range takes in
    // a negative code, the gaps between rows (7, 17) and values far above the last row.
    for (int code = -1; code <= 1000; ++code) {
        if (!listed.count(code)) {
            EXPECT_TRUE(FormatExtension(code).isEmpty()) << code;
        }
    }
}

TEST(MakeSaveFileNameTest, OnlyAThreeLetterExtensionAtTheFirstDotIsReplaced) {
    struct Case {
        const char* name;
        int code;
        const char* result;
    };
    // The first dot of the whole path counts, not the last. In "/my.pics/face.bmp" it sits in the
    // folder name and is not followed by just three letters, so ".bmp" is appended and gives
    // "face.bmp.bmp"; "face.jpeg" and "face." get theirs appended for the same reason. Codes 17
    // and 999 have no extension, so the old one is dropped and nothing takes its place.
    for (const Case& c : {
             Case{"/pic/face.bmp", 10, "/pic/face.jpg"},
             Case{"/pic/face.bmp", 22, "/pic/face.jpg"},
             Case{"/pic/face.bmp", 17, "/pic/face"},
             Case{"/pic/face.bmp", 999, "/pic/face"},
             Case{"/my.pics/face.bmp", 6, "/my.pics/face.bmp.bmp"},
             Case{"face.jpeg", 6, "face.jpeg.bmp"},
             Case{"face", 75, "face.png"},
             Case{"face.bmp", 6, "face.bmp"},
             Case{"face.", 6, "face..bmp"},
         }) {
        EXPECT_EQ(MakeSaveFileName(c.name, c.code), QString(c.result)) << c.name << " " << c.code;
    }
}

class FormatConversionTest : public DispatchTest {
protected:
    // An active image window on a bitmap file whose window shows other, unsaved pixels.
    QString ActiveBitmapWindow() {
        const QString path = Path("face.bmp");
        EXPECT_EQ(
            platform::Save(TestPicture(qRgb(200, 40, 40)), path, platform::kFormatWindowsBitmap, 24, 0, 0),
            platform::kImagingOk);
        // Red on disk, blue in the window: a red result was read from the file, a blue one from
        // the window.
        ActiveViewer(path)->lead->SetBitmap(TestPicture(qRgb(0, 0, 255)));
        return path;
    }

    void Choose(int16_t format, int16_t bits) {
        // Clears the whole answer first, so that a multipage flag set earlier in the test does not
        // linger.
        options = {};
        options.choice = SaveOptionsChoice{format, bits, 10, false, std::nullopt};
    }
};

TEST_F(FormatConversionTest, FileIsReadAgainAndWrittenBesideItself) {
    const QString source = ActiveBitmapWindow();
    // Read inside a lambda so that the file is closed again before the command runs. The bytes are
    // compared at the end to show that the source was not touched.
    const QByteArray before = [&] {
        QFile file(source);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    Choose(platform::kFormatJfif444, 24);
    ConvertFormat(session);
    ASSERT_EQ(optionRequests.size(), 1u);
    EXPECT_EQ(optionRequests[0].saveIndex, kChooseSaveFormat);
    EXPECT_FALSE(optionRequests[0].multipage);
    // The target is new, so there is no question, and success is not announced with a box.
    EXPECT_TRUE(dialogs->shown().empty());
    platform::Picture converted;
    ASSERT_EQ(platform::Load(Path("face.jpg"), 0, 0, -1, converted), platform::kImagingOk);
    // JPEG is lossy, so the red value is compared with a limit instead of the exact 200; the
    // window's blue would give a value near 0.
    EXPECT_GT(qRed(converted.pixels().pixel(4, 4)), 150) << "the file on disk, not the window's pixels";
    ASSERT_EQ(WrittenFiles(), QStringList{Path("face.jpg")}) << "image windows on the target follow";
    // The announced picture is compared exactly, unlike the decoded JPEG above.
    EXPECT_EQ(written[0].picture, TestPicture(qRgb(200, 40, 40)));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // Converting opens no window for the new file, and the active window stays on the source.
    EXPECT_EQ(Viewers().size(), 1);
    EXPECT_EQ(session.ActiveDocumentWindow()->windowTitle(), source);
}

TEST_F(FormatConversionTest, CancelWritesNothingAndTheMultipageChoiceCarriesOver) {
    ActiveBitmapWindow();
    options = {};
    // Multipage is set but there is no `choice`, which is a cancel. The flag is remembered all the
    // same and comes back in the second request.
    options.multipage = true;
    ConvertFormat(session);
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"face.bmp"});
    ConvertFormat(session);
    ASSERT_EQ(optionRequests.size(), 2u);
    EXPECT_TRUE(optionRequests[1].multipage);
}

TEST_F(FormatConversionTest, UnreadableSourceAndFailedSaveHaveTheirTitles) {
    const QString source = ActiveBitmapWindow();
    Choose(platform::kFormatGif, 24); // no writer for this format
    ConvertFormat(session);
    EXPECT_EQ(MessageTitles(), QStringList{QStringLiteral("ﾌｧｲﾙ保存 ｴﾗｰ")});
    dialogs->ClearShown();
    // The window is still open, but the command reads the file again and therefore fails on it.
    ASSERT_TRUE(QFile::remove(source));
    Choose(platform::kFormatJfif444, 24);
    ConvertFormat(session);
    // Titles are compared letter for letter: this one has 読み込み, while the one for opening a
    // document has 読込み.
    EXPECT_EQ(MessageTitles(), QStringList{QStringLiteral("ﾌｧｲﾙ読み込み ｴﾗｰ")});
    EXPECT_FALSE(dialogs->shown().back().text.isEmpty());
    EXPECT_FALSE(QFile::exists(Path("face.jpg")));
}

// A target that exists, the source itself among them, is replaced only when the user agrees.
TEST_F(FormatConversionTest, ExistingTargetIsReplacedOnlyOnYes) {
    const QString source = ActiveBitmapWindow();
    // The source is a bitmap, so converting to bitmap aims at the source itself. The depth tells
    // what happened: 24 bits after No, 8 after Yes.
    Choose(platform::kFormatWindowsBitmap, 8);
    dialogs->Queue(platform::MsgAnswer::No);
    ConvertFormat(session);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].buttons, platform::MsgButtons::YesNo);
    platform::ImageFileInfo info;
    ASSERT_EQ(platform::GetFileInfo(source, 0, info), platform::kImagingOk);
    EXPECT_EQ(info.InfoBits, 24);
    dialogs->Queue(platform::MsgAnswer::Yes);
    ConvertFormat(session);
    ASSERT_EQ(platform::GetFileInfo(source, 0, info), platform::kImagingOk);
    EXPECT_EQ(info.InfoBits, 8);
}

TEST_F(FormatConversionTest, NoActiveImageWindowDoesNothing) {
    // Without an active window the command ends before the options dialog is asked for.
    ConvertFormat(session);
    EXPECT_TRUE(optionRequests.empty());
}

// The main window's File menu and file toolbar reach the document commands.
TEST_F(FormatConversionTest, MenuAndToolbarReachTheDocumentCommands) {
    // Ties the hooks the main window calls to the real commands, so the menu item and the button
    // run the whole path down to the files.
    hooks.on["ConvertFormat"] = [this] { ConvertFormat(session); };
    hooks.saveDocument = [this](const QString& path) {
        return SaveDocument(session, path, session.ActiveDocumentWindow());
    };
    const QString source = ActiveBitmapWindow();
    Choose(platform::kFormatJfif444, 24);
    MenuItem(*main, QStringLiteral("menuFFormat"))->trigger();
    EXPECT_EQ(optionRequests.size(), 1u);
    EXPECT_TRUE(QFile::exists(Path("face.jpg")));

    // The toolbar's save button writes the active image window's picture into its file.
    for (QAction* button : Toolbar(*main, "Toolbar2")->actions()) {
        if (button->objectName() == QStringLiteral("SaveImage")) {
            main->Toolbar2_ButtonClick(button);
        }
    }
    platform::Picture saved;
    ASSERT_EQ(platform::Load(source, 0, 0, -1, saved), platform::kImagingOk);
    // Conversion left the source red; blue here shows that the button saved the window's pixels. A
    // bitmap is lossless, so the match is exact.
    EXPECT_EQ(saved.pixels().pixel(0, 0), qRgb(0, 0, 255));
}

} // namespace
