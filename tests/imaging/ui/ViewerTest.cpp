#include "ImagingFixture.h"
#include "platform/system/Twips.h"
#include "support/MainWindowItems.h"

#include <QFile>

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

class ViewerTest : public ImagingFixture {};

} // namespace

TEST_F(ViewerTest, OpenedWindowsCascadeTakeTheirCaptionAndSize) {
    session.Windows.CascadeLeft = 300;
    session.Windows.CascadeTop = 600;
    Viewer* first = Open(WriteImage(QStringLiteral("a.bmp"), Checkers(40, 30)));
    Viewer* second = Open(WriteImage(QStringLiteral("b.bmp"), Checkers(20, 10)));
    EXPECT_EQ(Imaging(session).Children.KidCount, 2);
    // One step from the composition window's place, which stays the portrait's.
    EXPECT_EQ(first->pos(), QPoint(platform::TwipsToPixels(500), platform::TwipsToPixels(1000)));
    EXPECT_EQ(second->pos(), QPoint(platform::TwipsToPixels(700), platform::TwipsToPixels(1400)));
    EXPECT_EQ(second->windowTitle(), dir.filePath(QStringLiteral("b.bmp")));
    EXPECT_EQ(second->size(), QSize(20, 10));
    EXPECT_EQ(session.Documents.ActiveChild, second);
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
    QString title = junk.fileName();
    EXPECT_EQ(viewer->InitTheForm(title, junk.fileName(), 0), 20000);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("ﾌｧｲﾙ情報 ｴﾗｰ"));
    EXPECT_EQ(title, QStringLiteral("ﾌｧｲﾙ情報 ｴﾗｰ"));
    viewer->close();
    EXPECT_EQ(Imaging(session).Children.KidCount, 0);
    EXPECT_EQ(dialogs->shown().size(), 1u); // no save question
}

TEST_F(ViewerTest, CloseAsksWhileAnyImageChangedAndSavesTheClosingWindowsOwnFile) {
    Viewer* a = Open(WriteImage(QStringLiteral("a.bmp"), Checkers(8, 8)));
    Viewer* b = Open(WriteImage(QStringLiteral("b.bmp"), Checkers(8, 8)));
    QStringList saved;
    hooks.saveDocument = [&](const QString& path) {
        EXPECT_EQ(session.Documents.ActiveChild, b);
        saved << path;
        return true;
    };
    a->Form_Activate();
    Trigger("menuCInvert"); // changes a
    dialogs->Queue(platform::MsgAnswer::Yes);
    b->close();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text, QStringLiteral("保存しますか？\r\n") + b->windowTitle());
    EXPECT_EQ(dialogs->shown()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(saved, QStringList{b->windowTitle()});
    EXPECT_EQ(Imaging(session).ImageModified, 1);
    EXPECT_EQ(Imaging(session).Children.KidCount, 1);
    EXPECT_FALSE(MenuItem(*main, QStringLiteral("menuColor"))->isVisible()); // menu mode 1

    dialogs->Queue(platform::MsgAnswer::No);
    a->close();
    EXPECT_EQ(dialogs->shown().size(), 2u);
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(Imaging(session).Children.KidCount, 0);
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
    EXPECT_EQ(session.Windows.AppClosing, 0);
    EXPECT_EQ(Imaging(session).Children.KidCount, 1);
    EXPECT_EQ(viewer->Lead_view->Bitmap().pixels(), edited);
    EXPECT_TRUE(MenuItem(*main, QStringLiteral("menuColor"))->isVisible());

    dialogs->Queue(platform::MsgAnswer::Yes); // the save works this time
    EXPECT_TRUE(viewer->close());
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(Imaging(session).Children.KidCount, 0);
}

TEST_F(ViewerTest, NoQuestionWhenNothingChangedSinceTheLastWindowLoaded) {
    Viewer* a = Open(WriteImage(QStringLiteral("a.bmp"), Checkers(8, 8)));
    Trigger("menuCInvert");
    Viewer* b = Open(WriteImage(QStringLiteral("b.bmp"), Checkers(8, 8))); // loading clears the flag
    b->close();
    a->close();
    EXPECT_TRUE(dialogs->shown().empty());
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
