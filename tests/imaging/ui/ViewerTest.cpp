#include "ImagingFixture.h"
#include "frame/ui/SaveDocument.h"
#include "imaging/ui/PicturesAtEnd.h"
#include "platform/picture/ImageFile.h"
#include "platform/system/RecoveryCopies.h"
#include "platform/system/Twips.h"
#include "support/ArrangedModel.h"
#include "support/MainWindowItems.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

using namespace imaging;
using namespace imaging::test;

namespace {

platform::Picture Checkers(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.setPixel(x, y, (x + y) % 2 ? qRgb(200, 30, 30) : qRgb(10, 10, 240));
        }
    }
    return platform::Picture(image, 24);
}

// Red over blue: a picture that tells an upside-down turn from a mirror image.
platform::Picture RedOverBlue(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(10, 10, 240));
    for (int x = 0; x < w; ++x) {
        image.setPixel(x, 0, qRgb(200, 30, 30));
    }
    return platform::Picture(image, 24);
}

class ViewerTest : public ImagingFixture {};

} // namespace

TEST_F(ViewerTest, OpenedWindowsCascadeTakeTheirCaptionAndSize) {
    Arrange(session).Windows.CascadeLeft = 300;
    Arrange(session).Windows.CascadeTop = 600;
    Viewer* first = Open(WriteImage(QStringLiteral("a.bmp"), Checkers(40, 30)));
    Viewer* second = Open(WriteImage(QStringLiteral("b.bmp"), Checkers(20, 10)));
    EXPECT_EQ(Imaging(session).Children.KidCount, 2);
    // One step from the composition window's place, which stays the portrait's.
    EXPECT_EQ(first->pos(), QPoint(platform::TwipsToPixels(500), platform::TwipsToPixels(1000)));
    EXPECT_EQ(second->pos(), QPoint(platform::TwipsToPixels(700), platform::TwipsToPixels(1400)));
    EXPECT_EQ(second->windowTitle(), dir.filePath(QStringLiteral("b.bmp")));
    EXPECT_EQ(second->size(), QSize(20, 10));
    EXPECT_EQ(session.ActiveDocumentWindow(), second);
    EXPECT_TRUE(MenuItem(*main, QStringLiteral("menuColor"))->isVisible());
    EXPECT_FALSE(ToolbarButton(*main, "NewImage")->isEnabled());
}

TEST_F(ViewerTest, UnreadableHeaderReportsAndLeavesNoWindow) {
    QFile junk(dir.filePath(QStringLiteral("junk.bmp")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    auto* viewer = new Viewer(session, main.get());
    viewer->Form_Load();
    EXPECT_EQ(viewer->InitTheForm(junk.fileName(), junk.fileName(), 0), platform::kImagingFailure);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("ﾌｧｲﾙ情報 ｴﾗｰ"));
    viewer->close();
    EXPECT_EQ(Imaging(session).Children.KidCount, 0);
    EXPECT_EQ(dialogs->shown().size(), 1u); // no save question
}

// Each window asks for its own picture only: a command elsewhere, another window's loading
// or undo change nothing of it.
TEST_F(ViewerTest, CloseAsksOnlyForAWindowWhosePictureDiffersFromItsFile) {
    Viewer* a = Open(WriteImage(QStringLiteral("a.bmp"), Checkers(8, 8)));
    Trigger("menuCInvert"); // changes a
    Viewer* b = Open(WriteImage(QStringLiteral("b.bmp"), Checkers(8, 8)));
    Trigger("menuEUndo2"); // b has nothing to undo
    EXPECT_TRUE(a->Document().IsModified());
    EXPECT_FALSE(b->Document().IsModified());
    b->close();
    EXPECT_TRUE(dialogs->shown().empty()) << "b is as its file";

    QStringList saved;
    hooks.saveDocument = [&](const QString& path) {
        EXPECT_EQ(session.ActiveDocumentWindow(), a);
        saved << path;
        return true;
    };
    dialogs->Queue(platform::MsgAnswer::Yes);
    a->close();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("保存しますか？\r\n") + a->windowTitle());
    EXPECT_EQ(dialogs->shown()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(saved, QStringList{a->windowTitle()});
    EXPECT_EQ(Imaging(session).Children.KidCount, 0);
    EXPECT_FALSE(MenuItem(*main, QStringLiteral("menuColor"))->isVisible()); // menu mode 1
}

// An undo puts back the picture before the last command, and with it whether that picture
// differed from the file.
TEST_F(ViewerTest, UndoBringsBackWhetherThePictureDiffered) {
    Viewer* viewer = Open(WriteImage(QStringLiteral("a.bmp"), Checkers(8, 8)));
    Trigger("menuERightLeft");
    Trigger("menuCInvert");
    Trigger("menuEUndo2");
    EXPECT_TRUE(viewer->Document().IsModified()) << "the mirroring is still unsaved";
    dialogs->Queue(platform::MsgAnswer::No);
    EXPECT_TRUE(viewer->close());
    EXPECT_EQ(dialogs->shown().size(), 1u);

    viewer = Open(WriteImage(QStringLiteral("b.bmp"), Checkers(8, 8)));
    Trigger("menuCInvert");
    Trigger("menuEUndo2");
    EXPECT_FALSE(viewer->Document().IsModified());
    viewer->close();
    EXPECT_EQ(dialogs->shown().size(), 1u) << "b is as its file again";
}

// A picture written over a window's file by another window leaves that window's picture
// differing from its file: it asks on closing and is kept at an end from outside, while the
// writer and a window on another file are as their files.
TEST_F(ViewerTest, ASaveOverTheFileOfAnotherWindowMakesThatWindowAsk) {
    const QString aFile = WriteImage(QStringLiteral("a.bmp"), Checkers(8, 8));
    Viewer* a = Open(aFile);
    Viewer* b = Open(aFile);
    Viewer* c = Open(WriteImage(QStringLiteral("c.bmp"), Checkers(8, 8)));
    hooks.saveDocument = [this](const QString& path) {
        return frame::SaveDocument(session, path, session.ActiveDocumentWindow());
    };
    b->Form_Activate();
    Trigger("menuCInvert");
    ASSERT_TRUE(frame::SaveDocument(session, aFile, b));
    EXPECT_FALSE(b->Document().IsModified());
    EXPECT_TRUE(a->Document().IsModified());
    EXPECT_FALSE(c->Document().IsModified());

    platform::RecoveryCopies copies(dir.filePath(QStringLiteral("recovery")));
    EXPECT_TRUE(KeepPicturesAtEnd(session, copies).isEmpty());
    EXPECT_EQ(QDir(copies.Folder()).entryList(QDir::Files), QStringList{QStringLiteral("a.bmp")});

    c->close();
    EXPECT_TRUE(dialogs->shown().empty());
    dialogs->Queue(platform::MsgAnswer::Yes); // a's own picture goes back into the file
    EXPECT_TRUE(a->close());
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("保存しますか？\r\n") + aFile);
    platform::Picture reread;
    ASSERT_EQ(platform::Load(aFile, 0, 0, -1, reread), platform::kImagingOk);
    EXPECT_EQ(reread.pixels(), Checkers(8, 8).pixels());
    EXPECT_TRUE(b->Document().IsModified()) << "the file holds a's picture now";
    dialogs->Queue(platform::MsgAnswer::No);
    EXPECT_TRUE(b->close());
    EXPECT_EQ(dialogs->shown().size(), 2u);
}

// A save that did not happen (a failed write, a format we cannot write and no other file
// chosen) keeps the window and its edit; the main window then stays open too.
TEST_F(ViewerTest, AnEditThatCouldNotBeSavedKeepsTheWindowOpen) {
    Viewer* viewer = Open(WriteImage(QStringLiteral("a.bmp"), Checkers(8, 8)));
    int saves = 0;
    hooks.saveDocument = [&](const QString&) { return ++saves > 2; };
    Trigger("menuCInvert");
    const QImage edited = viewer->Lead_view->Bitmap().pixels();
    dialogs->Queue(platform::MsgAnswer::Yes);
    EXPECT_FALSE(viewer->close());
    dialogs->Queue(platform::MsgAnswer::Yes);
    EXPECT_FALSE(main->close());
    EXPECT_EQ(session.Windows().AppClosing, 0);
    EXPECT_EQ(Imaging(session).Children.KidCount, 1);
    EXPECT_EQ(viewer->Lead_view->Bitmap().pixels(), edited);
    EXPECT_TRUE(MenuItem(*main, QStringLiteral("menuColor"))->isVisible());

    dialogs->Queue(platform::MsgAnswer::Yes); // the save works this time
    EXPECT_TRUE(viewer->close());
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(Imaging(session).Children.KidCount, 0);
}

TEST_F(ViewerTest, ViewSnapFollowsThePictureOnlyInTheNormalState) {
    Viewer* viewer = Open(WriteImage(QStringLiteral("a.bmp"), Checkers(30, 20)));
    Trigger("menuEScurue1");
    EXPECT_EQ(viewer->size(), QSize(20, 30));
    EXPECT_EQ(viewer->Lead_view->size(), QSize(20, 30));
    viewer->setWindowState(Qt::WindowMaximized);
    const QSize before = viewer->size();
    viewer->ViewSnap();
    EXPECT_EQ(viewer->size(), before);
}

// An end requested from outside asks nothing: while the image windows would ask, each picture
// as it is now goes to a copy in the recovery folder, and the windows' own files stay as they were.
TEST_F(ViewerTest, AnEndFromOutsideKeepsChangedPicturesAsCopiesWithoutAQuestion) {
    const QString aFile = WriteImage(QStringLiteral("a.bmp"), Checkers(8, 6));
    const QString bFile = WriteImage(QStringLiteral("b.png"), Checkers(4, 4));
    Viewer* a = Open(aFile);
    Open(bFile);
    const QString root = dir.filePath(QStringLiteral("recovery"));
    platform::RecoveryCopies unchanged(root);
    EXPECT_TRUE(KeepPicturesAtEnd(session, unchanged).isEmpty());
    EXPECT_TRUE(unchanged.Folder().isEmpty()) << "no window would ask";

    const QByteArray aBefore = [&] {
        QFile file(aFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    a->Form_Activate();
    Trigger("menuCInvert");
    platform::RecoveryCopies copies(root);
    EXPECT_TRUE(KeepPicturesAtEnd(session, copies).isEmpty());
    EXPECT_TRUE(dialogs->shown().empty());
    platform::Picture kept;
    ASSERT_EQ(platform::Load(copies.Folder() + QStringLiteral("/a.bmp"), 0, 0, -1, kept),
              platform::kImagingOk);
    EXPECT_EQ(kept.pixels(), a->Document().Picture().pixels());
    EXPECT_NE(kept.pixels().pixel(0, 0), Checkers(8, 6).pixels().pixel(0, 0));
    EXPECT_FALSE(QFileInfo::exists(copies.Folder() + QStringLiteral("/b.bmp"))) << "b is as its file";
    QFile file(aFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), aBefore);
}

// A closed image window is gone once the events after its closing ran: nothing of it stays
// with the main window, the list of windows or the session.
TEST_F(ViewerTest, AClosedWindowIsDestroyedAndForgotten) {
    QPointer<Viewer> viewer = Open(WriteImage(QStringLiteral("a.bmp"), Checkers(8, 8)));
    Trigger("menuCInvert");
    dialogs->Queue(platform::MsgAnswer::No);
    MenuItem(*main, QStringLiteral("menuFClose"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
    EXPECT_TRUE(main->findChildren<Viewer*>().isEmpty());
    EXPECT_EQ(session.Registry.LoadOrder(), QList<QWidget*>{main.get()});
    EXPECT_EQ(session.ActiveDocumentWindow(), nullptr);
    EXPECT_EQ(Imaging(session).Children.KidCount, 0);
    EXPECT_EQ(Imaging(session).Children.Kids, std::vector<int32_t>{0});
}

// File > Save and the file toolbar's save button with an image window active put its picture
// back into its own file, as its close question would. The portrait, whose window closed
// without saving and left its name with the session, or an untitled one, is not written and no
// Save As is offered for it.
TEST_F(ViewerTest, SaveWritesTheActiveImageWindowsPictureAndNotThePortrait) {
    hooks.saveDocument = [this](const QString& path) {
        return frame::SaveDocument(session, path, session.ActiveDocumentWindow());
    };
    const QString portrait = dir.filePath(QStringLiteral("face.kzt"));
    const QString file = dir.filePath(QStringLiteral("a.bmp"));
    struct Case {
        bool titled;
        bool toolbar;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        session.SetPortraitFileName(c.titled ? portrait : QString());
        Viewer* viewer = Open(WriteImage(QStringLiteral("a.bmp"), Checkers(8, 8)));
        Trigger("menuCInvert");
        if (c.toolbar) {
            ToolbarButton(*main, "SaveImage")->trigger();
        } else {
            Trigger("menuFOverwrite");
        }
        platform::Picture reread;
        ASSERT_EQ(platform::Load(file, 0, 0, -1, reread), platform::kImagingOk);
        EXPECT_EQ(reread.pixels(), viewer->Lead_view->Bitmap().pixels()) << c.titled << c.toolbar;
        EXPECT_NE(reread.pixels(), Checkers(8, 8).pixels());
        EXPECT_FALSE(viewer->Document().IsModified());
        EXPECT_FALSE(QFile::exists(portrait));
        EXPECT_EQ(hooks.Count("SaveDocumentAs"), 0);
        EXPECT_TRUE(dialogs->shown().empty()) << "no Save dialog, no question, no error";
        EXPECT_TRUE(viewer->close());
        EXPECT_TRUE(dialogs->shown().empty()) << "the window is as its file";
    }
}

// The main window's menus open by their access keys from an image window, which stays the window
// the items act on: Alt+E, F gives what 上下変換 gives, and the other image window is left as it
// was.
TEST_F(ViewerTest, TheMenuKeysWorkFromAnImageWindowAndActOnIt) {
    main->show();
    const QString file = WriteImage(QStringLiteral("a.bmp"), RedOverBlue(6, 4));
    Viewer* first = Open(file);
    Viewer* second = Open(file);
    second->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(second));
    QTest::keyClick(second, Qt::Key_E, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "Alt+E opened no menu";
    EXPECT_EQ(menu->objectName(), QStringLiteral("menuEdit"));
    QTest::keyClick(menu, Qt::Key_F);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), second);
    EXPECT_EQ(session.ActiveDocumentWindow(), second);
    const platform::Picture byKeys = second->Document().Picture();
    EXPECT_NE(byKeys.pixels(), RedOverBlue(6, 4).pixels());
    EXPECT_EQ(first->Document().Picture().pixels(), RedOverBlue(6, 4).pixels());
    Trigger("menuEUndo2");
    Trigger("menuEUpdown");
    EXPECT_EQ(second->Document().Picture().pixels(), byKeys.pixels());
    // A key that names no menu is left to the window, and a modal dialog keeps the keys to itself.
    QTest::keyClick(second, Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QDialog modal(main.get());
    modal.setModal(true);
    modal.show();
    QTest::keyClick(second, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
