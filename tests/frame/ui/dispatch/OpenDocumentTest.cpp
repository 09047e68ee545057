/*
 * Checks what opening a document does with the file that the user picks: a name ending in
 * lower-case ".kzt" is read as a portrait and gets the composition window, while other names get
 * an image window of their own. Each test prepares a file in the temporary folder, gives it as the
 * open dialog's answer and runs the command, then looks at the session's portrait and document,
 * the loaded windows and the message titles. The failing cases also check what must stay as it
 * was, on disk and in the session.
 */
#include "frame/ui/OpenDocument.h"
#include "DispatchFixture.h"
#include "common/Category.h"
#include "frame/document/FileMessages.h"
#include "frame/document/PortraitDocument.h"
#include "platform/system/MousePointer.h"
#include "platform/system/PathNames.h"
#include "support/ArrangedModel.h"
#include "support/RawFolderNames.h"

#include <QDir>
#include <QFile>

using namespace frame;
using dispatch_test::DispatchTest;
using dispatch_test::TestPicture;

namespace {

class OpenDocumentTest : public DispatchTest {
protected:
    // A portrait document with a mouth, and its stamp file.
    QString WritePortrait(const QString& name) {
        PortraitState portrait;
        // The first value is the mouth's `FileNo`. A session that has 5 there after an open must
        // have read this file, since no test sets 5 in the session itself.
        portrait.Parts_Big[common::kMouthCategory] =
            PartRecord{5, 120, 200, 120, 200, 60, 30, 0, 0, 0, 0, 0, 0};
        const QString path = Path(name);
        EXPECT_TRUE(SavePortrait(portrait, path).ok());
        return path;
    }

    QString WriteBitmap(const QString& name) {
        const QString path = Path(name);
        EXPECT_EQ(
            platform::Save(TestPicture(qRgb(200, 40, 40)), path, platform::kFormatWindowsBitmap, 24, 0, 0),
            platform::kImagingOk);
        return path;
    }

    void OpenFromDialog(const QString& path) {
        // The answer has to be queued first, because the command shows its dialog and finishes
        // within the one call.
        dialogs->Queue(platform::FileDialogAnswer{path, 0});
        OpenDocument(session);
    }
};

TEST_F(OpenDocumentTest, LowerCaseKztOpensThePortrait) {
    const QString path = WritePortrait("face.kzt");
    OpenFromDialog(path);
    // The open dialog is the only thing shown, so this also rules out an error box.
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].kind, QStringLiteral("open"));
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("ﾌｧｲﾙの読込み"));
    EXPECT_EQ(session.Portrait().Parts_Big[common::kMouthCategory].FileNo, 5);
    EXPECT_EQ(session.Document().PortraitFileName, path);
    // False once a portrait has been read; the file of the wrong length further down leaves it
    // true.
    EXPECT_FALSE(session.Document().NewLayout);
    EXPECT_EQ(hooks.Count("LoadEditForm"), 1);
    ASSERT_TRUE(composition);
    EXPECT_EQ(composition->windowTitle(), path);
    EXPECT_EQ(main->StatusText(2), QStringLiteral("似顔絵を作成中です。"));
    EXPECT_TRUE(Viewers().isEmpty());
}

// Letter case counts: an upper-case ending is an image file, which a portrait is not.
TEST_F(OpenDocumentTest, UpperCaseKztGoesToAnImageWindowAndFailsThere) {
    const QString path = WritePortrait("FACE.KZT");
    OpenFromDialog(path);
    // The title comes from the `initViewer` hook, where reading the image header fails on portrait
    // data.
    EXPECT_EQ(MessageTitles(), QStringList{QStringLiteral("ﾌｧｲﾙ情報 ｴﾗｰ")});
    // An unloaded window is destroyed by a posted deletion, which does not happen here until the
    // events are sent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Viewers().isEmpty());
    EXPECT_EQ(hooks.Count("LoadEditForm"), 0);
    EXPECT_TRUE(session.Document().PortraitFileName.isEmpty());
}

TEST_F(OpenDocumentTest, ImageFileOpensInANewActiveImageWindow) {
    const QString first = WriteBitmap("one.bmp");
    const QString second = WriteBitmap("two.bmp");
    OpenFromDialog(first);
    OpenFromDialog(second);
    EXPECT_TRUE(MessageTitles().isEmpty());
    // Each open adds a window and neither reuses nor closes the first. The list is in load order,
    // so index 1 is the newer window, which must also be the active one.
    const QList<QWidget*> viewers = Viewers();
    ASSERT_EQ(viewers.size(), 2);
    EXPECT_EQ(viewers[0]->windowTitle(), first);
    EXPECT_EQ(viewers[1]->windowTitle(), second);
    EXPECT_EQ(session.ActiveDocumentWindow(), viewers[1]);
    const auto* lead = viewers[1]->findChild<platform::ImageControl*>("Lead_view");
    EXPECT_EQ(lead->BitmapWidth(), 12);
    EXPECT_EQ(lead->BitmapBits(), 24);
    EXPECT_EQ(hooks.Count("LoadEditForm"), 0);
}

TEST_F(OpenDocumentTest, CancelledDialogOpensNothingAndSaysNothing) {
    OpenDocument(session); // no answer scripted: the dialog is cancelled
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].kind, QStringLiteral("open"));
    EXPECT_TRUE(Viewers().isEmpty());
    EXPECT_EQ(hooks.Count("LoadEditForm"), 0);
}

// A header that reads but pixels that do not: the window is set up, then the load fails.
TEST_F(OpenDocumentTest, FailedLoadIsReportedAndTheWindowUnloaded) {
    const QString path = WriteBitmap("cut.bmp");
    QFile file(path);
    // With the common 54 bytes of BMP headers, 80 bytes leave 26 for pixels, less than one row of
    // 12 × 3 = 36 bytes. The header still reads, so `initViewer` succeeds and the failure comes
    // from loading the picture.
    ASSERT_TRUE(file.resize(80));
    OpenFromDialog(path);
    EXPECT_EQ(MessageTitles(), QStringList{QStringLiteral("ﾌｧｲﾙ読込み ｴﾗｰ")});
    EXPECT_FALSE(dialogs->shown().back().text.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Viewers().isEmpty());
}

// A ".kzt" that is no portrait is reported and left untouched; it keeps its name, so the save
// question guards it on closing.
TEST_F(OpenDocumentTest, PortraitOfTheWrongLengthKeepsItsNameUntouched) {
    const QString path = Path("odd.kzt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(600, 'x'));
    }
    OpenFromDialog(path);
    EXPECT_EQ(MessageTitles(), QStringList{QStringLiteral("ﾌｧｲﾙ読込み ｴﾗｰ")});
    EXPECT_EQ(dialogs->shown().back().text, NotAPortraitText(path));
    EXPECT_EQ(session.Document().PortraitFileName, path);
    EXPECT_TRUE(session.Document().NewLayout);
    EXPECT_EQ(QFileInfo(path).size(), 600);
    // No stamp file may appear beside a file that was not read as a portrait.
    EXPECT_FALSE(QFile::exists(path + ".kzm"));
    ASSERT_TRUE(composition);
    EXPECT_EQ(composition->windowTitle(), path);
}

// A folder named like a portrait gives way to the untitled autosave.
TEST_F(OpenDocumentTest, PortraitNameThatIsNoFileOpensTheAutosaveUntitled) {
    const QString previous = WritePortrait("previous.kzt");
    Arrange(session).Document.PortraitFileName = previous;
    // The autosave is a copy of a portrait with mouth 5, so the 5 found below shows that it was
    // loaded. The session also starts with a document name, so the empty name at the end shows
    // that it was cleared and not simply never set.
    ASSERT_TRUE(QFile::copy(previous, Path("Zuruda.sav")));
    const QString path = Path("folder.kzt");
    ASSERT_TRUE(QDir().mkdir(path));
    OpenFromDialog(path);
    EXPECT_EQ(MessageTitles(), QStringList{QStringLiteral("ﾌｧｲﾙ読込み ｴﾗｰ")});
    EXPECT_TRUE(session.Document().PortraitFileName.isEmpty());
    EXPECT_EQ(session.Portrait().Parts_Big[common::kMouthCategory].FileNo, 5);
    EXPECT_FALSE(QFileInfo::exists(path + ".kzm"));
    ASSERT_TRUE(composition);
    EXPECT_EQ(composition->windowTitle(), dispatch_test::kUntitledCaption);
}

// A dialog's answer for a portrait whose name is not UTF-8, the bytes as U+FFFD: the text names
// another file, which the open would read as missing and then write. Refused as given.
TEST_F(OpenDocumentTest, APickedNameThatCannotBeNamedIsRefusedAndNothingIsMade) {
    const QByteArray folder = QFile::encodeName(dir.path());
    // The byte 0xff is not valid in UTF-8, so the file has to be renamed by its raw bytes.
    ASSERT_TRUE(testing_support::RenameToRawName(WritePortrait("face.kzt"), folder + "/bad\xff.kzt"));
    // Differs from the 5 in the file, so a portrait that was read after all would show.
    Arrange(session).Portrait.Parts_Big[common::kMouthCategory].FileNo = 2;
    // Names are listed as raw bytes, because as text the real file and one made from the U+FFFD
    // name could look the same.
    const QList<QByteArray> before = testing_support::RawFolderNames(folder);
    const QString picked = QFile::decodeName(folder + "/bad\xff.kzt");
    OpenFromDialog(picked);
    EXPECT_EQ(MessageTitles(), QStringList{QStringLiteral("ﾌｧｲﾙ読込み ｴﾗｰ")});
    EXPECT_EQ(dialogs->shown().back().text, CannotReadText(picked, platform::CannotBeNamedReason()));
    EXPECT_EQ(testing_support::RawFolderNames(folder), before);
    EXPECT_EQ(hooks.Count("LoadEditForm"), 0);
    EXPECT_EQ(session.Portrait().Parts_Big[common::kMouthCategory].FileNo, 2);
    EXPECT_TRUE(session.Document().PortraitFileName.isEmpty());
    EXPECT_TRUE(Viewers().isEmpty());
}

TEST_F(OpenDocumentTest, OpeningAPortraitReplacesTheCompositionWindow) {
    ActiveComposition(TestPicture(qRgb(255, 255, 255)));
    // A pointer of its own is needed to watch the old window, because the hook points
    // `composition` at the new one.
    QPointer<QWidget> old = composition.data();
    const QString path = WritePortrait("face.kzt");
    OpenFromDialog(path);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(old);
    ASSERT_TRUE(composition);
    // One load from `ActiveComposition` and one from the open.
    EXPECT_EQ(hooks.Count("LoadEditForm"), 2);
    // A lookup by form name must find the new window and not the one that was closed.
    EXPECT_EQ(session.Registry.Find(kEditFormName), composition.data());
}

// A composition window that stays open (Cancel in its save question) keeps its portrait.
TEST_F(OpenDocumentTest, CompositionWindowKeptOpenCancelsTheOpen) {
    ActiveComposition(TestPicture(qRgb(255, 255, 255)))->refuseClose = true;
    Arrange(session).Portrait.Parts_Big[common::kMouthCategory].FileNo = 2;
    OpenFromDialog(WritePortrait("face.kzt"));
    // The count stays at the single load made by `ActiveComposition`: a refused close stops the
    // open before the portrait or the document name is touched.
    EXPECT_EQ(hooks.Count("LoadEditForm"), 1);
    EXPECT_EQ(session.Portrait().Parts_Big[common::kMouthCategory].FileNo, 2);
    EXPECT_TRUE(session.Document().PortraitFileName.isEmpty());
    // The mouse pointer must be back to normal on this early way out too.
    EXPECT_EQ(platform::ScreenPointer(), platform::PointerShape::Default);
}

} // namespace
