#include "common/Category.h"
#include "partsmgr/PartsFixture.h"

#include "partsmgr/DriveList.h"
#include "partsmgr/PartsDat1.h"
#include "partsmgr/ui/PartsAdd.h"
#include "partsmgr/ui/PartsLst.h"
#include "partsmgr/ui/PartsMng.h"
#include "partsmgr/ui/PartsMsg.h"
#include "platform/system/PathNames.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/ScriptedDialogService.h"
#include "support/RawFolderNames.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace partsmgrtest;

namespace {

// The parts manager run offscreen in a data folder of its own, with the dialogs scripted.
class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        old = QDir::currentPath();
        QDir::setCurrent(dir.path());
        Build(dir.filePath(QStringLiteral("Zuruda.mdb")), Rows({{3, 1}, {3, 2}, {9, 1}, {10, 1}}));
        Build(dir.filePath(QStringLiteral("add.mdb")), Rows({{3, 2}, {3, 4}, {3, 6}}));
        auto service = std::make_unique<platform::ScriptedDialogService>();
        dialogs = service.get();
        previous = platform::SetDialogService(std::move(service));
        frame = std::make_unique<partsmgr::PartsMng>();
    }
    void TearDown() override {
        frame.reset();
        platform::SetDialogService(std::move(previous));
        QDir::setCurrent(old);
    }
    partsmgr::PartsLst& List() {
        partsmgr::PartsLst* list = frame->main().list();
        EXPECT_NE(list, nullptr);
        list->Timer1_Timer();
        return *list;
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Parts 6 and 4 of the file picked, the list closed: "追加" registers them.
    void PickSixAndFour() {
        frame->main().SetText1(QStringLiteral("add.mdb"));
        frame->main().PartsDsp_Click();
        partsmgr::PartsLst& list = List();
        for (int cell : {2, 1}) {
            list.L1_MouseUp(cell, 1);
            list.menuLstPopUpAdd_Click();
        }
        list.PLstClose_Click();
    }

    QTemporaryDir dir;
    QString old;
    platform::ScriptedDialogService* dialogs = nullptr;
    std::unique_ptr<platform::DialogService> previous;
    std::unique_ptr<partsmgr::PartsMng> frame;
};

TEST_F(Windows, PickedPartsAreRegisteredFromTheHiddenList) {
    partsmgr::PartsAdd& main = frame->main();
    main.SetText1(QStringLiteral("add.mdb"));
    main.PartsDsp_Click();
    partsmgr::PartsLst& list = List();
    EXPECT_FALSE(main.SelBtn[0]->isEnabled());
    for (int cell : {2, 1, 2}) {
        list.L1_MouseUp(cell, 1);
        list.menuLstPopUpAdd_Click();
    }
    EXPECT_EQ(main.Selection().FileNos(), (std::vector<int>{6, 4}));
    EXPECT_EQ(main.stripCell(0).HasBitmap(), true);
    // The cells show each 6 x 4 part whole, as wide as the cell, not its corner at 1:1.
    for (platform::ImageControl* cell : {&list.cell(0), &main.stripCell(0)}) {
        EXPECT_DOUBLE_EQ(cell->DisplayWidth(), cell->ScaleWidth());
        EXPECT_NEAR(cell->DisplayHeight(), cell->ScaleWidth() * 4 / 6, 1);
    }
    list.PLstClose_Click();
    EXPECT_TRUE(frame->Shared().LstLoaded) << "the list stays loaded, hidden, while parts are selected";
    EXPECT_TRUE(main.Added->isEnabled());
    EXPECT_TRUE(main.ClearBtn->isEnabled());

    main.SetText1(QStringLiteral("add.mdb"));
    main.Added_Click();
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 3), (std::vector<int>{1, 2, 4, 6}));
    EXPECT_EQ(CountOf(Path("Zuruda.mdb"), 3), 4);
    EXPECT_TRUE(main.Selection().IsEmpty());
    EXPECT_FALSE(main.Added->isEnabled());
    EXPECT_TRUE(main.SelBtn[1]->isChecked());
    EXPECT_FALSE(frame->Shared().DbChanged) << "registering never asks for a compaction";
}

// The picking list has only "閉じる" and "キャンセル"; Escape closes it as "閉じる" does: the picks
// stay, and "追加" registers them from the hidden list. (The window manager's close, a spontaneous
// close event that no offscreen test can raise, is tried under openbox by the e2e tests.)
class ClosingThePickingList : public Windows, public ::testing::WithParamInterface<const char*> {};

TEST_P(ClosingThePickingList, KeepsThePicksForRegistration) {
    partsmgr::PartsAdd& main = frame->main();
    main.SetText1(QStringLiteral("add.mdb"));
    main.PartsDsp_Click();
    partsmgr::PartsLst& list = List();
    for (int cell : {2, 1}) {
        list.L1_MouseUp(cell, 1);
        list.menuLstPopUpAdd_Click();
    }
    const std::string way = GetParam();
    if (way == "Escape") {
        QTest::keyClick(&list, Qt::Key_Escape);
    } else {
        list.PLstClose_Click();
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(frame->main().list(), &list) << "the list that holds the file stays loaded";
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(main.Selection().FileNos(), (std::vector<int>{6, 4}));
    EXPECT_TRUE(main.Added->isEnabled());

    main.Added_Click();
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 3), (std::vector<int>{1, 2, 4, 6}));
    EXPECT_TRUE(dialogs->shown().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ClosingThePickingList, ::testing::Values("閉じる", "Escape"));

TEST_F(Windows, RefusedFilesAndTheClosingQuestion) {
    partsmgr::PartsAdd& main = frame->main();
    main.SetText1(QStringLiteral("Zuruda.mdb"));
    main.PartsDsp_Click();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].text,
              QStringLiteral("追加パーツのファイルが選択されていません。\rファイルを選択して下さい。"));
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Kumivar"));
    EXPECT_EQ(dialogs->shown()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(main.list(), nullptr);

    main.SetText1(QStringLiteral("add.mdb"));
    main.PartsDsp_Click();
    partsmgr::PartsLst& list = List();
    list.L1_MouseUp(0, 1);
    list.menuLstPopUpAdd_Click();
    list.PLstClose_Click();
    dialogs->Queue(platform::MsgAnswer::Cancel);
    main.Cancel_Click();
    EXPECT_EQ(dialogs->shown().back().text,
              QStringLiteral("追加パーツが選択されています。\r追加せずに終了してよろしいですか？"));
    EXPECT_TRUE(frame->Shared().LstLoaded);
    EXPECT_EQ(main.Selection().Count(), 1) << "Cancel keeps everything";
}

// A file name typed or pasted as a terminal shows one that is not UTF-8 (the bytes as U+FFFD),
// or a folder reached so (a drive mounted under such a name; Qt's lists show no such names): the
// text names another file or none. "参照" and "追加" refuse it, saying why.
TEST_F(Windows, APickedFileOrFolderThatCannotBeNamedIsRefusedSayingWhy) {
    partsmgr::PartsAdd& main = frame->main();
    const QByteArray root = QFile::encodeName(dir.path());
    ASSERT_TRUE(QFile::copy(Path("add.mdb"), Path("copy.mdb")));
    ASSERT_TRUE(testing_support::RenameToRawName(Path("copy.mdb"), root + "/bad\xff.mdb"));
    ASSERT_EQ(::mkdir((root + "/d\xff").constData(), 0700), 0);
    const QList<QByteArray> before = testing_support::RawFolderNames(root);
    const QString badFolder = QFile::decodeName(root + "/d\xff");
    const struct {
        QString folder;
        QString name;
        QString shown;
    } cases[] = {
        {dir.path(), QFile::decodeName("bad\xff.mdb"), QFile::decodeName(root + "/bad\xff.mdb")},
        {badFolder, QString(), badFolder + QLatin1Char('/')},
    };
    main.SelBtn[0]->setChecked(true); // "追加" takes the whole file
    for (const auto& c : cases) {
        main.SetFolder(c.folder);
        main.SetText1(c.name);
        for (const auto command : {&partsmgr::PartsAdd::PartsDsp_Click, &partsmgr::PartsAdd::Added_Click}) {
            dialogs->ClearShown();
            (main.*command)();
            ASSERT_EQ(dialogs->shown().size(), 1u) << c.shown.toStdString();
            EXPECT_EQ(dialogs->shown()[0].text, c.shown + QStringLiteral("ﾌｧｲﾙｵｰﾌﾟﾝ失敗\r(") +
                                                    platform::CannotBeNamedReason() + QLatin1Char(')'));
            EXPECT_EQ(main.list(), nullptr);
        }
    }
    EXPECT_EQ(testing_support::RawFolderNames(root), before);
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 3), (std::vector<int>{1, 2}));
}

// A shutdown while parts are being registered is not dropped: the registration stops between
// parts, every part so far whole with its count, and the program closes once it has returned.
TEST_F(Windows, AnEndRequestedDuringARegistrationStopsItAndCloses) {
    QPointer<partsmgr::PartsAdd> main = &frame->main();
    main->SetText1(QStringLiteral("add.mdb"));
    main->PartsDsp_Click();
    partsmgr::PartsLst& list = List();
    for (int cell : {1, 2}) {
        list.L1_MouseUp(cell, 1);
        list.menuLstPopUpAdd_Click();
    }
    list.PLstClose_Click();
    main->SetText1(QStringLiteral("add.mdb"));
    bool accepted = false;
    QTimer::singleShot(0, main, [&] { accepted = main->CloseOnRequest(); }); // runs between parts
    main->Added_Click();
    EXPECT_TRUE(accepted);
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 3), (std::vector<int>{1, 2}));
    EXPECT_EQ(CountOf(Path("Zuruda.mdb"), 3), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.isNull(); }, 5000));
    EXPECT_TRUE(dialogs->shown().empty());
}

// A database held by another program: the busy window stays up and the window runs its events
// while it waits; then the user is told that nothing was registered and why, and the picks stay,
// with the list that holds their file, for another "追加" once the database is free.
TEST_F(Windows, ARegistrationThatFailsSaysSoAndKeepsThePicks) {
    partsmgr::PartsAdd& main = frame->main();
    PickSixAndFour();
    bool busyWhileWaiting = false;
    {
        const HeldDatabase held(Path("Zuruda.mdb"));
        QTimer::singleShot(300, &main, [&] {
            const auto* busy = main.findChild<partsmgr::PartsMsg*>();
            busyWhileWaiting = busy && busy->isVisible() && !main.CommandsAllowed();
        });
        main.Added_Click();
    }
    EXPECT_TRUE(busyWhileWaiting);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(
        dialogs->shown()[0].text,
        QStringLiteral("パーツを登録できませんでした。\r\nほかのﾌﾟﾛｸﾞﾗﾑが使用中です (database is locked)\r\n"
                       "選択したパーツはそのまま残っています。"));
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Kumivar"));
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 3), (std::vector<int>{1, 2}));
    EXPECT_EQ(main.Selection().FileNos(), (std::vector<int>{6, 4}));
    EXPECT_TRUE(main.stripCell(1).HasBitmap());
    EXPECT_TRUE(main.Added->isEnabled());
    EXPECT_TRUE(main.ClearBtn->isEnabled());
    EXPECT_TRUE(main.CommandsAllowed());
    ASSERT_NE(main.list(), nullptr);

    main.Added_Click();
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 3), (std::vector<int>{1, 2, 4, 6}));
    EXPECT_TRUE(main.Selection().IsEmpty());
    EXPECT_EQ(dialogs->shown().size(), 1u);
}

// A failure after some parts: the message says how many were registered, and only the picks that
// were not stay.
TEST_F(Windows, APartlyFailedRegistrationKeepsThePicksNotRegistered) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(Path("Zuruda.mdb")).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON people WHEN NEW.FileNo = 4 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    partsmgr::PartsAdd& main = frame->main();
    PickSixAndFour();
    main.Added_Click();
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(dialogs->shown()[0].text.startsWith(
        QStringLiteral("1 個のパーツを登録しましたが、残りのパーツを登録できませんでした。\r\n")));
    EXPECT_TRUE(
        dialogs->shown()[0].text.endsWith(QStringLiteral("登録できなかったパーツは選択に残っています。")));
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 3), (std::vector<int>{1, 2, 6}));
    EXPECT_EQ(main.Selection().FileNos(), std::vector<int>{4});
    EXPECT_TRUE(main.stripCell(0).HasBitmap());
    EXPECT_TRUE(main.Added->isEnabled());
}

TEST_F(Windows, DeletingFromTheRegisteredListMarksTheDatabaseForCompaction) {
    partsmgr::PartsAdd& main = frame->main();
    main.ShowCategory(common::kRightBrowCategory);
    partsmgr::PartsLst& list = List();
    dialogs->Queue(platform::MsgAnswer::Ok);
    list.L1_MouseUp(0, 1);
    list.menuLstPopUpDel_Click();
    EXPECT_TRUE(frame->Shared().DbChanged);
    EXPECT_TRUE(PartsOf(Path("Zuruda.mdb"), 9).empty());
    EXPECT_TRUE(PartsOf(Path("Zuruda.mdb"), 10).empty());
    EXPECT_EQ(list.grid()->PictureCnt(), 0);
}

// A deletion that the database refuses: nothing is deleted, the user is told why, the list still
// shows every part and nothing is marked for compaction; the next try, once the database allows
// it, deletes the part.
TEST_F(Windows, ARefusedDeletionSaysWhyAndTheNextTryDeletes) {
    const auto run = [this](const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(Path("Zuruda.mdb")).constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    };
    run("CREATE TRIGGER refuse BEFORE DELETE ON people BEGIN SELECT RAISE(ABORT, 'refused'); END");
    frame->main().ShowCategory(common::kHairstyleCategory);
    partsmgr::PartsLst& list = List();
    const auto deleteFirst = [&] {
        dialogs->Queue(platform::MsgAnswer::Ok);
        list.L1_MouseUp(0, 1);
        list.menuLstPopUpDel_Click();
    };
    deleteFirst();
    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_EQ(dialogs->shown()[1].text,
              QStringLiteral("パーツを削除できませんでした。\r\nﾃﾞｰﾀﾍﾞｰｽのｴﾗｰです (refused)"));
    EXPECT_EQ(dialogs->shown()[1].title, QStringLiteral("Kumivar"));
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 3), (std::vector<int>{1, 2}));
    EXPECT_EQ(list.grid()->PictureCnt(), 2);
    EXPECT_TRUE(list.cell(1).HasBitmap());
    EXPECT_FALSE(frame->Shared().DbChanged);

    run("DROP TRIGGER refuse");
    deleteFirst();
    EXPECT_EQ(dialogs->shown().size(), 3u) << "the question only";
    EXPECT_EQ(PartsOf(Path("Zuruda.mdb"), 3), std::vector<int>{2});
    EXPECT_EQ(CountOf(Path("Zuruda.mdb"), 3), 1);
    EXPECT_EQ(list.grid()->PictureCnt(), 1);
    EXPECT_TRUE(frame->Shared().DbChanged);
}

// The list's popup shows the items of its mode and keeps the separator between them.
TEST_F(Windows, PopupItemsOfEachMode) {
    const auto shown = [](partsmgr::PartsLst& list) {
        QStringList items;
        for (const QAction* action : list.findChild<QMenu*>()->actions()) {
            if (action->isVisible()) {
                items << (action->isSeparator() ? QStringLiteral("-") : action->text());
            }
        }
        return items;
    };
    partsmgr::PartsAdd& main = frame->main();
    main.SetText1(QStringLiteral("add.mdb"));
    main.PartsDsp_Click();
    EXPECT_EQ(shown(List()),
              (QStringList{QStringLiteral("拡大"), QStringLiteral("-"), QStringLiteral("追加")}));
    main.ShowCategory(common::kRightBrowCategory);
    EXPECT_EQ(shown(List()),
              (QStringList{QStringLiteral("拡大"), QStringLiteral("-"), QStringLiteral("削除")}));
}

// A compaction that fails at the end of the run (here no copy can be written) is told, and the
// database stays as it was.
TEST_F(Windows, FailedCompactionIsTold) {
    frame->Shared().DbChanged = true;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("tmp.mdb/inside")));
    const QByteArray before = [this] {
        QFile file(Path("Zuruda.mdb"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    frame->main().close();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialogs->shown().empty(); }, 5000));
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_TRUE(dialogs->shown()[0].text.startsWith(QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽの最適化に失敗しました。")));
    EXPECT_EQ(dialogs->shown()[0].title, QStringLiteral("Kumivar"));
    QFile file(Path("Zuruda.mdb"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// The drive list starts on the drive of the current folder; choosing home or "/" shows its
// folders and files.
TEST_F(Windows, TheDriveListMovesTheFolderList) {
    partsmgr::PartsAdd& main = frame->main();
    const std::vector<partsmgr::DriveEntry>& drives = main.Drives();
    ASSERT_GE(main.Drive1->count(), 2);
    const QString folder = QDir::currentPath();
    EXPECT_EQ(main.Drive1->currentIndex(), partsmgr::DriveIndexOf(drives, folder));
    EXPECT_EQ(main.FolderListRoot(), drives[static_cast<size_t>(main.Drive1->currentIndex())].path);
    EXPECT_EQ(frame->Shared().AddDirPath, folder);
    main.Drive1->setCurrentIndex(0);
    EXPECT_EQ(frame->Shared().AddDirPath, QDir::homePath());
    EXPECT_EQ(main.FolderListRoot(), QDir::homePath());
    main.Drive1->setCurrentIndex(1);
    EXPECT_EQ(drives[1].path, QStringLiteral("/"));
    EXPECT_EQ(frame->Shared().AddDirPath, QStringLiteral("/"));
    EXPECT_EQ(main.FolderListRoot(), QStringLiteral("/"));
}

// The folder list reads and sorts folders in the background: each sort brings the start folder
// back into view, until the user scrolls the list.
TEST_F(Windows, TheFolderListKeepsTheStartFolderInViewUntilTheUserScrolls) {
    QDir top(dir.path());
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(top.mkpath(QStringLiteral("aa%1").arg(i)));
    }
    ASSERT_TRUE(top.mkpath(QStringLiteral("zz/start")));
    const QString start = QDir::cleanPath(dir.filePath(QStringLiteral("zz/start")));
    QDir::setCurrent(start);
    partsmgr::PartsAdd add(frame->Shared());
    add.show();
    auto* tree = add.findChild<QTreeView*>();
    ASSERT_NE(tree, nullptr);
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_NE(model, nullptr);
    const QString zz = dir.filePath(QStringLiteral("zz"));
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(model->index(dir.path())), 41, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(model->index(zz).row(), 40, 5000); // read and sorted
    ASSERT_EQ(QDir::cleanPath(model->filePath(tree->currentIndex())), start);
    const auto startInView = [tree] {
        return tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex()));
    };

    tree->verticalScrollBar()->setValue(0); // as rows sorted in above it would leave it
    ASSERT_FALSE(startInView());
    emit model->layoutChanged();
    EXPECT_TRUE(startInView());

    tree->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    emit model->layoutChanged();
    EXPECT_FALSE(startInView());
    EXPECT_EQ(tree->verticalScrollBar()->value(), 0);
}

// Every label with a key letter names the box it leads to: the letter is underlined rather than
// drawn as "&", and Alt with it moves the focus to the box.
TEST_F(Windows, LabelKeysMoveToTheirBoxes) {
    partsmgr::PartsAdd& main = frame->main();
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    const struct {
        const char* label;
        Qt::Key key;
        const char* box;
    } keys[] = {{"ファイル名(&N)：", Qt::Key_N, "QLineEdit"},
                {"ファイルの種類(&T)：", Qt::Key_T, "QComboBox"},
                {"ドライブ(&V)：", Qt::Key_V, "QComboBox"},
                {"ディレクトリ(&D)：", Qt::Key_D, "QTreeView"}};
    QWidget* focused = nullptr;
    for (const auto& key : keys) {
        QLabel* label = nullptr;
        for (QLabel* candidate : main.findChildren<QLabel*>()) {
            if (candidate->text() == QString::fromUtf8(key.label)) {
                label = candidate;
            }
        }
        ASSERT_NE(label, nullptr) << key.label;
        ASSERT_NE(label->buddy(), nullptr) << key.label;
        EXPECT_TRUE(label->buddy()->inherits(key.box)) << key.label;
        QTest::keyClick(&main, key.key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), label->buddy()) << key.label;
        EXPECT_NE(QApplication::focusWidget(), focused) << key.label;
        focused = QApplication::focusWidget();
    }
}

} // namespace

// A list whose file another program holds: the user is told that it could not be opened and no
// empty list is left on the screen; the main window's commands are back as they were, and the
// list opens once the file is free. The registered parts' list (the parts database held) and
// the picking list (the additional parts file held) alike.
TEST_F(Windows, AListWhoseFileIsHeldSaysSoAndLeavesNoWindow) {
    partsmgr::PartsAdd& main = frame->main();
    main.SetText1(QStringLiteral("add.mdb"));
    struct Case {
        const char* held;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"Zuruda.mdb", [&] { main.ShowCategory(common::kHairstyleCategory); }},
        {"add.mdb", [&] { main.PartsDsp_Click(); }},
    };
    for (const Case& c : cases) {
        dialogs->ClearShown();
        {
            const HeldDatabase held(Path(c.held));
            c.open();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(dialogs->shown().size(), 1u) << c.held;
        EXPECT_EQ(dialogs->shown()[0].text,
                  QStringLiteral("ファイルのオープンに失敗しました。\r処理を終了して下さい。"));
        EXPECT_EQ(main.list(), nullptr) << c.held;
        EXPECT_FALSE(frame->Shared().LstLoaded);
        EXPECT_TRUE(main.menuOView->isEnabled());
        EXPECT_TRUE(main.PartsDsp->isEnabled());
        EXPECT_TRUE(main.SelBtn[1]->isEnabled());

        c.open();
        partsmgr::PartsLst& list = List();
        EXPECT_TRUE(list.isVisible()) << c.held;
        EXPECT_GT(list.grid()->PictureCnt(), 0);
        EXPECT_EQ(dialogs->shown().size(), 1u);
        list.PLstClose_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
