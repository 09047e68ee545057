/*
 * Checks the two ways of saving, under a new name and into the document's own file, for the
 * composition window and for image windows. Tests queue the dialog answers in the order in which
 * the command asks, run it, then compare files byte for byte or by format, depth and pages, along
 * with the windows, the messages and the announced pictures. Exporting the composition is the
 * longest path: it saves the portrait, draws in the stamps, writes the image, closes the window
 * and opens the image in its place. Refusals and failures must leave the files already there
 * unchanged.
 */
#include "frame/ui/SaveDocument.h"
#include "DispatchFixture.h"
#include "common/Category.h"
#include "frame/document/FileDialogTypes.h"
#include "frame/document/FileMessages.h"
#include "frame/document/PortraitDocument.h"
#include "frame/document/StampFile.h"
#include "frame/ui/FileCommandMessages.h"
#include "platform/system/FileErrorText.h"
#include "platform/system/PathNames.h"
#include "support/ArrangedModel.h"
#include "support/RawFolderNames.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <algorithm>
#include <sys/stat.h>

using namespace frame;
using dispatch_test::DispatchTest;
using dispatch_test::FakeDocumentWindow;
using dispatch_test::TestPicture;
using platform::FileDialogAnswer;
using platform::MsgAnswer;

namespace {

// Type slots as the save dialog returns them in `FileDialogAnswer`. The chosen slot decides the
// extension, so a test may give a name without one. The TIFF cases pass 4 directly.
constexpr int kJfifSlot = 2;
constexpr int kBitmapSlot = 0;

class SaveDocumentTest : public DispatchTest {
protected:
    platform::ImageFileInfo Info(const QString& path) {
        platform::ImageFileInfo info;
        // A file that cannot be read fails the test but still returns an empty info, so the
        // caller's own comparisons go on and may fail as well.
        EXPECT_EQ(platform::GetFileInfo(path, 0, info), platform::kImagingOk) << path.toStdString();
        return info;
    }

    QByteArray Bytes(const QString& path) {
        QFile file(path);
        // A file that cannot be opened gives an empty array, the same as an empty file; where that
        // matters the tests check existence or a size separately.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The save-options dialog answers OK with these choices.
    void ChooseOptions(int16_t format, int16_t bits, int16_t quality, bool multipage = false) {
        options = {};
        // The flag goes in twice: in the answer itself, which is kept even on a cancel, and in the
        // choice, which counts only on OK.
        options.multipage = multipage;
        options.choice = SaveOptionsChoice{format, bits, quality, multipage, std::nullopt};
    }
};

TEST(SaveAsPathTest, TheChosenTypeDecidesTheExtension) {
    struct Case {
        const char* title;
        const char* pattern;
        const char* path;
    };
    // The title is cut at its first dot and the pattern's extension put on: "my.face.png" with
    // "*.bmp" becomes "my.bmp", losing ".face" too. The folder is tried with and without a closing
    // slash, and both must give the same path.
    for (const Case& c :
         {Case{"face", "*.jpg", "/pics/face.jpg"}, Case{"my.face.png", "*.bmp", "/pics/my.bmp"},
          Case{"face.kzt", "*.kzt", "/pics/face.kzt"}, Case{"face.JPG", "*.tif", "/pics/face.tif"}}) {
        EXPECT_EQ(SaveAsPath("/pics", c.title, c.pattern), QString(c.path)) << c.title;
        EXPECT_EQ(SaveAsPath("/pics/", c.title, c.pattern), QString(c.path)) << c.title;
    }
}

TEST(SaveDialogTypesTest, PortraitTypeOnlyForTheCompositionWindow) {
    FileTypeTables tables;
    FillFileTypeTables(tables);
    const DialogTypes image = SaveDialogTypes(tables, false);
    // The parentheses keep the macro from splitting the braced list at its commas. Slot 6, the
    // portrait type, is added only when the flag is true, so an image window cannot offer to save
    // as a portrait.
    EXPECT_EQ(image.tableSlots, (QList<int>{0, 1, 2, 3, 4, 5}));
    const DialogTypes portrait = SaveDialogTypes(tables, true);
    EXPECT_EQ(portrait.tableSlots, (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(portrait.types.back().pattern, QStringLiteral("*.kzt"));
    // The open table lists its six named slots, the portrait type included.
    EXPECT_EQ(OpenDialogTypes(tables).types.size(), 6);
    EXPECT_EQ(OpenDialogTypes(tables).types.back().pattern, QStringLiteral("*.kzt"));
}

TEST_F(SaveDocumentTest, PortraitTypeSavesTheDocumentAndNamesTheComposition) {
    ActiveComposition(TestPicture(qRgb(255, 255, 255)));
    const QString caption = composition->windowTitle();
    // Collects the names from the signal through which the session announces the composition's new
    // name. The test window does not listen to it, so its caption must stay as it was.
    QStringList named;
    QObject::connect(&session, &SessionModel::compositionNamed,
                     [&named](const QString& name) { named << name; });
    Arrange(session).Portrait.Parts_Big[common::kMouthCategory].FileNo = 4;
    // The dialog's name ends in ".png", but the portrait slot decides: cut at the first dot and
    // given ".kzt", it becomes "my.kzt".
    dialogs->Queue(FileDialogAnswer{Path("my.face.png"), kPortraitSaveSlot});
    SaveDocumentAs(session);
    const QString path = Path("my.kzt");
    EXPECT_EQ(Bytes(path).size(), kPortraitFileBytes);
    EXPECT_TRUE(QFile::exists(path + ".kzm"));
    EXPECT_EQ(session.Document().PortraitFileName, path);
    EXPECT_EQ(named, QStringList{path});
    EXPECT_EQ(composition->windowTitle(), caption) << "the command names no window itself";
    EXPECT_EQ(session.FileIO().SavePath, path);
    // A portrait has no format or depth to choose, so the options dialog is skipped.
    EXPECT_TRUE(optionRequests.empty());
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("ﾌｧｲﾙの保存"));
}

TEST_F(SaveDocumentTest, CancelledSaveDialogWritesNothing) {
    ActiveComposition(TestPicture(qRgb(255, 255, 255)));
    // No answer is queued, so the dialog counts as cancelled. The empty folder afterwards shows
    // that not even the autosave was written.
    SaveDocumentAs(session);
    EXPECT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(optionRequests.empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
}

// Save As into a folder whose name is not UTF-8, the bytes as U+FFFD: the text names no folder,
// or another. Refused as given, as a portrait and as a picture: nothing is written anywhere.
TEST_F(SaveDocumentTest, SaveAsIntoAFolderThatCannotBeNamedIsRefused) {
    ActiveComposition(TestPicture(qRgb(255, 255, 255)));
    const QByteArray folder = QFile::encodeName(dir.path());
    // Made with the system call from raw bytes, because a QString cannot carry the byte 0xff
    // through to a file name.
    ASSERT_EQ(::mkdir((folder + "/d\xff").constData(), 0700), 0);
    const QList<QByteArray> before = testing_support::RawFolderNames(folder);
    const QString picked = QFile::decodeName(folder + "/d\xff/face.kzt");
    // Once as a portrait and once as a picture, since the two are saved in different ways and both
    // must refuse.
    for (const int slot : {kPortraitSaveSlot, kBitmapSlot}) {
        dialogs->ClearShown();
        dialogs->Queue(FileDialogAnswer{picked, slot});
        EXPECT_FALSE(SaveDocumentAs(session));
        ASSERT_EQ(MessageTitles(), QStringList{kSaveErrorTitle}) << slot;
        EXPECT_EQ(dialogs->shown().back().text, CannotWriteText(picked, platform::CannotBeNamedReason()));
    }
    // The raw listing shows that no folder or file was made under the U+FFFD name, and the next
    // check that nothing went into the real folder.
    EXPECT_EQ(testing_support::RawFolderNames(folder), before);
    EXPECT_TRUE(testing_support::RawFolderNames(folder + "/d\xff").isEmpty());
    // The picture is refused before the user is asked for a format.
    EXPECT_TRUE(optionRequests.empty());
    EXPECT_TRUE(session.Document().PortraitFileName.isEmpty());
}

// The untitled composition: the autosave first without a question, the stamps drawn in, the
// window closed and the written image opened in its place.
TEST_F(SaveDocumentTest, UntitledCompositionExportsAsBitmapOrJpeg) {
    struct Case {
        int slot;
        int16_t format;
        int16_t bits;
        const char* file;
    };
    for (const Case& c : {Case{kBitmapSlot, platform::kFormatWindowsBitmap, 8, "face.bmp"},
                          Case{kJfifSlot, platform::kFormatJfif422, 24, "face.jpg"}}) {
        // An empty name is what makes the composition untitled; otherwise the command would ask
        // about overwriting the document.
        Arrange(session).Document.PortraitFileName.clear();
        ActiveComposition(TestPicture(qRgb(30, 160, 90)));
        // Watches this round's window on its own, apart from `composition`.
        QPointer<QWidget> exported = composition.data();
        ChooseOptions(c.format, c.bits, 40);
        dialogs->ClearShown();
        dialogs->Queue(FileDialogAnswer{Path("face"), c.slot});
        // The count runs on through both rounds, so each round compares with its own start: the
        // stamps must be drawn exactly once per export.
        const int burnsBefore = hooks.Count("BurnStamps");
        SaveDocumentAs(session);
        const QString path = Path(c.file);
        ASSERT_EQ(optionRequests.size(), 1u);
        EXPECT_EQ(optionRequests[0].saveIndex, c.slot);
        EXPECT_FALSE(optionRequests[0].multipage);
        EXPECT_TRUE(MessageTitles().isEmpty()) << c.file;
        // The untitled portrait was saved to the autosave file without a question before its
        // window closed.
        EXPECT_EQ(Bytes(Path("Zuruda.sav")).size(), kPortraitFileBytes);
        EXPECT_EQ(hooks.Count("BurnStamps"), burnsBefore + 1);
        EXPECT_EQ(Info(path).InfoFormat, c.format);
        EXPECT_EQ(Info(path).InfoBits, c.bits);
        ASSERT_EQ(WrittenFiles(), QStringList{path}) << "image windows on that file follow";
        EXPECT_EQ(written[0].picture, TestPicture(qRgb(30, 160, 90)));
        written.clear();
        EXPECT_TRUE(session.Document().PortraitFileName.isEmpty());
        // Must be 0 again once the image has been opened; a failed export further down has to
        // reset it too.
        EXPECT_EQ(session.Document().ExportReopen, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(exported);
        ASSERT_EQ(Viewers().size(), 1);
        EXPECT_EQ(Viewers()[0]->windowTitle(), path);
        EXPECT_EQ(session.ActiveDocumentWindow(), Viewers()[0]);
        // Asks whether the control would be visible inside its window, which does not depend on
        // the window being on screen.
        EXPECT_TRUE(Viewers()[0]->findChild<QWidget*>("Lead_view")->isVisibleTo(Viewers()[0]));
        // Unloads the image window and flushes the deletion, so that the next round also finds
        // exactly one.
        session.Registry.Unload(Viewers()[0]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        optionRequests.clear();
    }
}

TEST_F(SaveDocumentTest, TitledCompositionAsksFirstAndExportsOnNo) {
    const QString document = Path("face.kzt");
    ASSERT_TRUE(SavePortrait(session.Portrait(), document).ok());
    const QByteArray before = Bytes(document);
    Arrange(session).Document.PortraitFileName = document;
    ActiveComposition(TestPicture(qRgb(30, 160, 90)));
    // Changed after the document was saved, so that writing it again would alter its bytes. Only
    // then does the comparison below prove that No left the file alone.
    Arrange(session).Portrait.Parts_Big[common::kMouthCategory].FileNo = 7;
    ChooseOptions(platform::kFormatJfif444, 24, 2);
    // Answers in the order they are asked: the file first, then whether to overwrite the portrait.
    dialogs->Queue(FileDialogAnswer{Path("out.jpg"), kJfifSlot});
    dialogs->Queue(MsgAnswer::No);
    SaveDocumentAs(session);
    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_EQ(dialogs->shown()[1].text, QStringLiteral("作成中のﾌｧｲﾙを上書き保存しますか？"));
    EXPECT_EQ(dialogs->shown()[1].title, QStringLiteral("Pelmoraﾌｧｲﾙ保存"));
    EXPECT_EQ(dialogs->shown()[1].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(dialogs->shown()[1].icon, platform::MsgIcon::Question);
    EXPECT_EQ(Bytes(document), before);
    // A titled portrait does not fall back on the autosave, even when the user answers No.
    EXPECT_FALSE(QFile::exists(Path("Zuruda.sav")));
    EXPECT_EQ(Info(Path("out.jpg")).InfoFormat, platform::kFormatJfif444);
    ASSERT_EQ(Viewers().size(), 1);
    // The image takes the window's place, but the session still names the portrait.
    EXPECT_EQ(session.Document().PortraitFileName, document);
}

TEST_F(SaveDocumentTest, TitledCompositionAnsweredYesSavesTheDocumentToo) {
    const QString document = Path("face.kzt");
    ASSERT_TRUE(SavePortrait(session.Portrait(), document).ok());
    Arrange(session).Document.PortraitFileName = document;
    ActiveComposition(TestPicture(qRgb(30, 160, 90)));
    Arrange(session).Portrait.Parts_Big[common::kMouthCategory].FileNo = 7;
    ChooseOptions(platform::kFormatWindowsBitmap, 24, 0);
    dialogs->Queue(FileDialogAnswer{Path("out.bmp"), kBitmapSlot});
    dialogs->Queue(MsgAnswer::Yes);
    SaveDocumentAs(session);
    // Read back into fresh state objects, so the 7 can only come from the file and not from the
    // session, where it was set.
    PortraitState reread;
    DocumentState doc;
    EXPECT_EQ(ReadPortraitFile(reread, doc, document).outcome, PortraitReadOutcome::Read);
    EXPECT_EQ(reread.Parts_Big[common::kMouthCategory].FileNo, 7);
    EXPECT_TRUE(QFile::exists(Path("out.bmp")));
}

TEST_F(SaveDocumentTest, CancelledOptionsDialogLeavesTheCompositionAsItWas) {
    ActiveComposition(TestPicture(qRgb(30, 160, 90)));
    options = {};
    // A cancel, having no `choice`, but with multipage ticked: that one setting is kept for the
    // next time.
    options.multipage = true;
    dialogs->Queue(FileDialogAnswer{Path("face.tif"), 4});
    SaveDocumentAs(session);
    EXPECT_EQ(optionRequests.size(), 1u);
    EXPECT_TRUE(session.FileIO().SaveMultipage) << "the dialog's multipage choice is kept";
    // The stamps are not drawn in before the options are accepted. Drawn any earlier, they would
    // stay in the picture after a cancel.
    EXPECT_EQ(hooks.Count("BurnStamps"), 0);
    EXPECT_EQ(session.Document().ExportReopen, 0);
    // The autosave is not written either, so it too must come after the options dialog.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
    ASSERT_TRUE(composition);
    // The picture must still be showing, since the user goes on working in this window.
    EXPECT_TRUE(composition->lead->isVisibleTo(composition));
    EXPECT_TRUE(Viewers().isEmpty());
}

// A failed write is reported with the file and why; the composition still closes and the
// reopen reports that no picture is there.
TEST_F(SaveDocumentTest, FailedExportIsReportedAndStillReopens) {
    ActiveComposition(TestPicture(qRgb(30, 160, 90)));
    ChooseOptions(platform::kFormatWindowsBitmap, 24, 0);
    // The folder "gone" does not exist, so the write fails after every question has been answered.
    dialogs->Queue(FileDialogAnswer{Path("gone/face.bmp"), kBitmapSlot});
    SaveDocumentAs(session);
    // Order matters: first the failed write, then the reopen, where the `initViewer` hook finds no
    // file to read the header from.
    EXPECT_EQ(MessageTitles(), (QStringList{QStringLiteral("ﾌｧｲﾙ保存 ｴﾗｰ"), QStringLiteral("ﾌｧｲﾙ情報 ｴﾗｰ")}));
    // The save dialog comes first in the list, so the first entry of kind "message" is the one
    // about the write.
    const auto saveError =
        std::find_if(dialogs->shown().begin(), dialogs->shown().end(),
                     [](const auto& shown) { return shown.kind == QStringLiteral("message"); });
    ASSERT_NE(saveError, dialogs->shown().end());
    const QString text = saveError->text;
    EXPECT_TRUE(text.contains(Path("gone/face.bmp"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("ﾌｫﾙﾀﾞが見つかりません"))) << text.toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(composition);
    EXPECT_TRUE(Viewers().isEmpty());
    EXPECT_EQ(session.Document().ExportReopen, 0);
}

// An image window's picture goes to the chosen file; the window keeps its file and is not
// replaced by another.
TEST_F(SaveDocumentTest, ImageWindowSavedAsKeepsItsCaption) {
    const QString source = Path("pic.bmp");
    ASSERT_EQ(
        platform::Save(TestPicture(qRgb(10, 20, 200)), source, platform::kFormatWindowsBitmap, 24, 0, 0),
        platform::kImagingOk);
    FakeDocumentWindow* viewer = ActiveViewer(source);
    ChooseOptions(platform::kFormatJfif411, 24, 30);
    // No extension is given; the JPEG slot turns "copy" into "copy.jpg".
    dialogs->Queue(FileDialogAnswer{Path("copy"), kJfifSlot});
    SaveDocumentAs(session);
    EXPECT_EQ(Info(Path("copy.jpg")).InfoFormat, platform::kFormatJfif411);
    EXPECT_EQ(viewer->windowTitle(), source);
    EXPECT_TRUE(viewer->lead->isVisibleTo(viewer));
    EXPECT_EQ(Viewers().size(), 1);
    // Stamps belong to the composition, so an image window's picture is written without drawing
    // them in.
    EXPECT_EQ(hooks.Count("BurnStamps"), 0);
}

TEST_F(SaveDocumentTest, StampPictureIsWrittenWhenChosen) {
    const QString source = Path("pic.bmp");
    ASSERT_EQ(
        platform::Save(TestPicture(qRgb(10, 20, 200)), source, platform::kFormatWindowsBitmap, 24, 0, 0),
        platform::kImagingOk);
    ActiveViewer(source);
    ChooseOptions(platform::kFormatJfif444, 24, 20);
    // Both files come from the same window with the same format, depth and quality; the stamp is
    // the only difference, so the larger file shows that it was written.
    options.choice->stamp = StampChoice{6, 4, 24};
    dialogs->Queue(FileDialogAnswer{Path("stamped"), kJfifSlot});
    SaveDocumentAs(session);
    ASSERT_TRUE(MessageTitles().isEmpty());
    const qint64 withStamp = Bytes(Path("stamped.jpg")).size();
    // `options` stays as it was between the two saves, so only the stamp needs to be taken out.
    options.choice->stamp.reset();
    dialogs->Queue(FileDialogAnswer{Path("plain"), kJfifSlot});
    SaveDocumentAs(session);
    EXPECT_GT(withStamp, Bytes(Path("plain.jpg")).size());
}

// An existing file is replaced only when the user agrees, and a page is added to an existing
// TIFF only after a question that says so; the save dialog itself asks nothing, since it
// cannot know which of the two will happen.
TEST_F(SaveDocumentTest, TheQuestionAboutAnExistingFileSaysWhatWillHappen) {
    // The rounds run in this order on one file and build on each other: two refusals leave 1 page,
    // the accepted page makes 2, and the final overwrite brings it back to 1.
    const QString source = Path("pic.tif");
    ASSERT_EQ(platform::Save(TestPicture(qRgb(10, 20, 200)), source, platform::kFormatTiff, 24, 0, 0),
              platform::kImagingOk);
    FakeDocumentWindow* viewer = ActiveViewer(source);
    struct Case {
        bool multipage;
        MsgAnswer answer;
        const char* question;
        int pages;
        // Also says whether the picture is announced as written. An added page is not announced,
        // because the file then does not hold just what the window shows.
        bool replaced;
    };
    // Only a file that was replaced holds what the window shows.
    for (const Case& c :
         {Case{false, MsgAnswer::No, "は既に存在します。上書きしますか？", 1, false},
          Case{true, MsgAnswer::No, "は既に存在します。このﾌｧｲﾙにｲﾒｰｼﾞを追加しますか？", 1, false},
          Case{true, MsgAnswer::Yes, "は既に存在します。このﾌｧｲﾙにｲﾒｰｼﾞを追加しますか？", 2, false},
          Case{false, MsgAnswer::Yes, "は既に存在します。上書きしますか？", 1, true}}) {
        written.clear();
        ChooseOptions(platform::kFormatTiff, 24, 0, c.multipage);
        dialogs->ClearShown();
        dialogs->Queue(FileDialogAnswer{source, 4});
        dialogs->Queue(c.answer);
        // The return value says whether the picture was saved, so a No counts as not saved.
        EXPECT_EQ(SaveDocumentAs(session), c.answer == MsgAnswer::Yes);
        ASSERT_EQ(dialogs->shown().size(), 2u);
        // The multipage choice alone decides between the two questions; the chosen file is the
        // same in each round.
        EXPECT_EQ(dialogs->shown()[1].text, source + "\r\n" + QString::fromUtf8(c.question));
        EXPECT_EQ(dialogs->shown()[1].buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(Info(source).InfoTotalPages, c.pages);
        EXPECT_EQ(WrittenFiles(), c.replaced ? QStringList{source} : QStringList());
        if (c.replaced) {
            EXPECT_EQ(written[0].picture, viewer->lead->Bitmap());
        }
    }
}

// An image window's own file is rewritten in its own format and depth: our own writers and
// Qt's (PNG); the first page of a TIFF of several is replaced and the other pages kept.
TEST_F(SaveDocumentTest, SaveRewritesAnImageWindowsFileInItsOwnFormat) {
    struct Case {
        const char* file;
        int16_t format;
        int bits;
        int pages;
    };
    for (const Case& c :
         {Case{"pic.tif", platform::kFormatTiff, 24, 1},
          Case{"pic.bmp", platform::kFormatWindowsBitmap, 8, 1},
          Case{"pic.jpg", platform::kFormatJfif444, 24, 1}, Case{"pic.png", platform::kFormatPng, 24, 1},
          Case{"pages.tif", platform::kFormatTiff, 8, 3}}) {
        const QString path = Path(c.file);
        // The PNG is made by Qt straight from the image, the other files by the platform's own
        // writer.
        if (c.format == platform::kFormatPng) {
            ASSERT_TRUE(TestPicture(qRgb(10, 20, 200)).pixels().save(path, "png"));
        } else {
            // The last argument is false for page 1, which creates the file, and true after that,
            // which appends. For "pages.tif" this gives 3 pages.
            for (int page = 1; page <= c.pages; ++page) {
                ASSERT_EQ(platform::Save(TestPicture(qRgb(10, 20, 200)), path, c.format, c.bits, 2, page > 1),
                          platform::kImagingOk);
            }
        }
        FakeDocumentWindow* viewer = ActiveViewer(path);
        // Nearly white over a dark blue original. Red goes from 10 to 250, so the limit of 200
        // below tells new from old even after JPEG loss.
        viewer->lead->SetBitmap(TestPicture(qRgb(250, 250, 250)));
        EXPECT_TRUE(SaveDocument(session, path, viewer)) << c.file;
        EXPECT_TRUE(MessageTitles().isEmpty()) << c.file;
        const platform::ImageFileInfo info = Info(path);
        EXPECT_EQ(info.InfoFormat, c.format) << c.file;
        EXPECT_EQ(info.InfoBits, c.bits) << c.file;
        EXPECT_EQ(info.InfoTotalPages, c.pages) << c.file;
        platform::Picture reread;
        ASSERT_EQ(platform::Load(path, 0, 0, -1, reread), platform::kImagingOk);
        EXPECT_GT(qRed(reread.pixels().pixel(3, 3)), 200) << c.file;
        if (c.pages > 1) {
            // The second page must still have the original colour; writing the file anew would
            // have left a single page.
            ASSERT_EQ(platform::Load(path, 0, 2, 1, reread), platform::kImagingOk);
            EXPECT_EQ(reread.pixels().pixel(3, 3), qRgb(10, 20, 200)) << c.file;
        }
    }
}

// A GIF cannot be written: the user is told and offered Save As. Saying no writes nothing
// and reports the picture unsaved; saying yes saves it where the user chooses.
TEST_F(SaveDocumentTest, AFormatWeCannotWriteOffersSaveAs) {
    // One white pixel: header, screen, two-colour table, image, LZW data, end.
    const QByteArray onePixel("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                              ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                              35);
    const QString gif = Path("dot.gif");
    QFile file(gif);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(onePixel);
    file.close();
    FakeDocumentWindow* viewer = ActiveViewer(gif);
    // Black in the window against the white pixel in the file, so the window really has something
    // to save.
    viewer->lead->SetBitmap(TestPicture(qRgb(0, 0, 0)));

    dialogs->Queue(MsgAnswer::No);
    // False tells the caller that the picture is still unsaved, so that a closing window does not
    // lose it.
    EXPECT_FALSE(SaveDocument(session, gif, viewer));
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text,
              gif + QStringLiteral("\r\nこの形式のﾌｧｲﾙには保存できません。\r\n別の形式で保存しますか？"));
    EXPECT_EQ(dialogs->shown()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(Bytes(gif), onePixel);

    ChooseOptions(platform::kFormatWindowsBitmap, 24, 0);
    // Two answers for two boxes: Yes to another format, then the new file's name.
    dialogs->Queue(MsgAnswer::Yes);
    dialogs->Queue(FileDialogAnswer{Path("dot"), kBitmapSlot});
    EXPECT_TRUE(SaveDocument(session, gif, viewer));
    EXPECT_EQ(dialogs->shown().back().kind, QStringLiteral("save"));
    EXPECT_EQ(Info(Path("dot.bmp")).InfoFormat, platform::kFormatWindowsBitmap);
    // Saving elsewhere touches neither the GIF nor the window's caption, which still names the
    // GIF.
    EXPECT_EQ(Bytes(gif), onePixel);
    EXPECT_EQ(viewer->windowTitle(), gif);
}

// Only the picture of the window that is saved goes into its file, whichever is active.
TEST_F(SaveDocumentTest, SaveWritesTheGivenWindowsPictureNotTheActiveOnes) {
    const QString first = Path("first.bmp");
    const QString second = Path("second.bmp");
    ASSERT_EQ(platform::Save(TestPicture(qRgb(0, 0, 0)), first, platform::kFormatWindowsBitmap, 24, 0, 0),
              platform::kImagingOk);
    ASSERT_EQ(platform::Save(TestPicture(qRgb(0, 0, 0)), second, platform::kFormatWindowsBitmap, 24, 0, 0),
              platform::kImagingOk);
    // Opened first, so the second window is the active one when this one is saved. The files are
    // black, this window red and the active one green; only red may end up in the first file.
    FakeDocumentWindow* closing = ActiveViewer(first);
    closing->lead->SetBitmap(TestPicture(qRgb(255, 0, 0)));
    ActiveViewer(second)->lead->SetBitmap(TestPicture(qRgb(0, 255, 0)));
    SaveDocument(session, first, closing);
    // Exactly one announcement, for the file of the window that was passed in.
    ASSERT_EQ(WrittenFiles(), QStringList{first});
    EXPECT_EQ(written[0].picture, closing->lead->Bitmap());
    platform::Picture reread;
    ASSERT_EQ(platform::Load(first, 0, 0, -1, reread), platform::kImagingOk);
    EXPECT_EQ(reread.pixels().pixel(0, 0), qRgb(255, 0, 0));
}

TEST_F(SaveDocumentTest, SaveOfAFileThatNoLongerReadsIsReportedAndWritesNothing) {
    const QString path = Path("pic.bmp");
    ASSERT_EQ(platform::Save(TestPicture(qRgb(0, 0, 0)), path, platform::kFormatWindowsBitmap, 24, 0, 0),
              platform::kImagingOk);
    FakeDocumentWindow* viewer = ActiveViewer(path);
    // Saving keeps the file's own format, which has to be read from the file. With the file gone
    // there is nothing to go by, so the save fails and must not create the file anew.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(SaveDocument(session, path, viewer));
    EXPECT_TRUE(written.empty()) << "nothing was saved";
    EXPECT_EQ(MessageTitles(), QStringList{QStringLiteral("ﾌｧｲﾙ保存 ｴﾗｰ")});
    EXPECT_FALSE(dialogs->shown().back().text.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

// A file its user made read-only (mode 444, in a folder the user may write) is not replaced by
// 上書き保存, a picture or a portrait: the save is refused with a message that names the file and
// says why, and the file stays byte for byte. Run as another user, since root may write it.
TEST_F(SaveDocumentTest, SaveRefusesAFileItsUserMadeReadOnly) {
    if (!testing_support::CanRunUnprivileged()) {
        GTEST_SKIP() << "no user here for whom file permissions hold (root cannot become nobody)";
    }
    const QString picture = Path("pic.bmp");
    ASSERT_EQ(
        platform::Save(TestPicture(qRgb(10, 20, 200)), picture, platform::kFormatWindowsBitmap, 24, 0, 0),
        platform::kImagingOk);
    const QString portrait = Path("face.kzt");
    ASSERT_TRUE(SavePortrait(session.Portrait(), portrait).ok());
    FakeDocumentWindow* viewer = ActiveViewer(picture);
    viewer->lead->SetBitmap(TestPicture(qRgb(250, 250, 250)));
    Arrange(session).Document.PortraitFileName = portrait;
    ActiveComposition(TestPicture(qRgb(30, 160, 90)));
    Arrange(session).Portrait.Parts_Big[common::kMouthCategory].FileNo = 7;
    // The folder is handed over as well, so the user could create or rename files in it. That
    // leaves the file's own mode as the only reason for a refusal.
    ASSERT_TRUE(testing_support::GiveToUnprivileged(dir.path()));
    for (const QString& file : {picture, portrait, portrait + ".kzm"}) {
        ASSERT_TRUE(testing_support::GiveToUnprivileged(file));
        // The stamp file stays writable at 0644 while the picture and the portrait get 0444, so a
        // portrait that is refused is refused because of its own file.
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), file == portrait + ".kzm" ? 0644 : 0444), 0);
    }
    // `message` is the expected start of the text. It is empty for the picture, where only the
    // file name and the reason are checked.
    const struct {
        QString file;
        QWidget* window;
        QString message;
    } cases[] = {
        {picture, viewer, QString()},
        {portrait, composition, QStringLiteral("ﾌｧｲﾙを保存できません。\r\n")},
    };
    for (const auto& c : cases) {
        const QByteArray before = Bytes(c.file);
        const std::optional<QString> told = testing_support::RunUnprivileged([&] {
            dialogs->ClearShown();
            const bool saved = SaveDocument(session, c.file, c.window);
            // Result and last message travel back as one string: a refused save gives "0|"
            // followed by the text, which the checks below take apart.
            return QStringLiteral("%1|%2").arg(saved).arg(
                dialogs->shown().empty() ? QString() : dialogs->shown().back().text);
        });
        ASSERT_TRUE(told.has_value()) << c.file.toStdString();
        EXPECT_TRUE(told->startsWith(QStringLiteral("0|") + c.message)) << told->toStdString();
        EXPECT_TRUE(told->contains(c.file + QStringLiteral("\r\n(") +
                                   platform::FileProblemText(platform::FileProblem::ReadOnly) + ")"))
            << told->toStdString();
        EXPECT_EQ(Bytes(c.file), before) << c.file.toStdString();
    }
    // Hidden files are listed too, so a temporary file left behind by a refused save would show up
    // here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"face.kzt", "face.kzt.kzm", "pic.bmp"}));
}

TEST_F(SaveDocumentTest, SaveOfTheCompositionWritesThePortraitAndEmptyNameAsks) {
    ActiveComposition(TestPicture(qRgb(255, 255, 255)));
    // The composition is written as a portrait although the name ends in upper case; when opening,
    // the same ending leads to an image window.
    SaveDocument(session, Path("FACE.KZT"), composition);
    EXPECT_EQ(Bytes(Path("FACE.KZT")).size(), kPortraitFileBytes);
    EXPECT_TRUE(dialogs->shown().empty());
    // With no name to write to, the command falls back on the save dialog. No answer is queued, so
    // that counts as a cancel.
    SaveDocument(session, QString(), composition);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].kind, QStringLiteral("save"));
}

// A portrait and its stamp file are one document: a stamp text that Shift-JIS cannot hold
// leaves both old files byte for byte, on 上書き保存 of a titled portrait and on the autosave
// that an export of the untitled one writes first.
TEST_F(SaveDocumentTest, AStampThatShiftJisCannotHoldWritesNeitherFile) {
    const QString titled = Path("s.kzt");
    const QString autosave = AutosavePath(dir.path());
    // Filler of the full portrait length, so that a new portrait written over it differs in
    // content even though the size is the same.
    const QByteArray oldPortrait(kPortraitFileBytes, '\x11');
    const QByteArray oldStamps = QByteArrayLiteral("\"old\",0,\"\",0\r\n");
    for (const QString& document : {titled, autosave}) {
        for (const auto& [file, bytes] :
             {std::pair{document, oldPortrait}, {StampFileName(document), oldStamps}}) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
    }
    ActiveComposition(TestPicture(qRgb(255, 255, 255)));
    Arrange(session).Portrait.Parts_Big[common::kMouthCategory].FileNo = 4;
    // The emoji has no Shift-JIS code, so the stamp file cannot be written. The changed mouth
    // makes sure that the portrait would differ too if it were written on its own.
    Arrange(session).Portrait.Stamps[1].Text = QStringLiteral("B😀");

    Arrange(session).Document.PortraitFileName = titled;
    EXPECT_FALSE(SaveDocument(session, titled, composition));
    // Clearing the name turns the same composition into an untitled one, so the export has to
    // write the autosave first and fails there.
    Arrange(session).Document.PortraitFileName.clear();
    ChooseOptions(platform::kFormatWindowsBitmap, 24, 40);
    dialogs->Queue(FileDialogAnswer{Path("face"), kBitmapSlot});
    EXPECT_FALSE(SaveDocumentAs(session));

    EXPECT_FALSE(QFile::exists(Path("face.bmp"))) << "the export stops at the failed autosave";
    QStringList errors;
    for (const auto& shown : dialogs->shown()) {
        // The list also holds the save dialog of the export; only the error boxes are collected,
        // in the order of the two attempts.
        if (shown.title == QStringLiteral("ﾌｧｲﾙ保存 ｴﾗｰ")) {
            errors << shown.text;
        }
    }
    ASSERT_EQ(errors.size(), 2);
    for (const QString& document : {titled, autosave}) {
        EXPECT_EQ(Bytes(document), oldPortrait) << document.toStdString();
        EXPECT_EQ(Bytes(StampFileName(document)), oldStamps) << document.toStdString();
        // Index 0 is the titled save, which ran first, and index 1 the autosave. Each message must
        // name the stamp file, not the portrait, and show the character that could not be stored.
        const QString& error = errors[document == titled ? 0 : 1];
        EXPECT_TRUE(error.contains(StampFileName(document))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("😀"))) << error.toStdString();
    }
}

} // namespace
