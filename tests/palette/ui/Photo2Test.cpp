/*
 * Drives the user image dialog through its button handlers and checks both what it shows and what
 * reaches the database. Command1 starts adding an image, Command4 and Command5 choose its picture
 * and mask, Command6 stores the pair and Command7 gives up; Command2 deletes the image shown and
 * Command3 closes the dialog. A scripted dialog service stands in for file dialogs and message
 * boxes: answers are queued before a click, and the messages are read afterwards. The fixture's
 * own data control works on the same database file, so StoredRows sees what the dialog has
 * written.
 */
#include "palette/ui/Photo2.h"
#include "../photo/PhotoFixture.h"
#include "frame/document/FileMessages.h"
#include "frame/ui/FileCommandMessages.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/PelmoraSession.h"
#include "platform/system/PathNames.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/ScriptedDialogService.h"
#include "support/ArrangedModel.h"
#include "support/MainWindowItems.h"
#include "support/RawFolderNames.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using palette::Photo2;
using platform::FileDialogAnswer;

class Photo2Test : public PhotoFixture {
protected:
    frame::PelmoraSession session;
    void SetUp() override {
        // The program folder is the temporary folder in which MakeDatabase writes the database,
        // and it is set before the main window is built.
        Arrange(session).Document.AppPath = folder.path();
        // The installed service is owned through the unique_ptr passed on; this raw pointer stays
        // behind to queue answers and read what was shown.
        dialogs = new platform::ScriptedDialogService;
        previous = platform::SetDialogService(std::unique_ptr<platform::DialogService>(dialogs));
        main = new frame::MainForm(session);
    }
    void TearDown() override {
        // The window goes first, then objects waiting for a deferred delete, which no running
        // event loop would handle here. Only then is the scripted service replaced, so that it
        // outlives whatever might still use it; dialogs must not be used after that.
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::SetDialogService(std::move(previous));
    }

    // The database has to exist before the dialog loads. The load and timer handlers are called
    // directly, so a test need not wait for events.
    Photo2* Open(const std::vector<int>& numbers) {
        MakeDatabase(numbers);
        auto* dialog = new Photo2(session, main);
        dialog->Form_Load();
        dialog->Timer1_Timer();
        return dialog;
    }

    // Chooses a file with "参照" beside the main picture or the mask.
    void Choose(Photo2* dialog, bool mask, const QString& path) {
        // The answer must be queued before the click, because the handler asks for the file while
        // it runs. An empty path stands for a cancelled dialog.
        dialogs->Queue(FileDialogAnswer{path, 0});
        mask ? dialog->Command5_Click() : dialog->Command4_Click();
    }

    // Keeps only message boxes, in the order shown. They add up over a test until ClearShown is
    // called.
    QStringList Messages() const {
        QStringList texts;
        for (const auto& shown : dialogs->shown()) {
            if (shown.kind == "message") {
                texts << shown.text;
            }
        }
        return texts;
    }

    platform::ScriptedDialogService* dialogs = nullptr;
    std::unique_ptr<platform::DialogService> previous;
    frame::MainForm* main = nullptr;
};

TEST_F(Photo2Test, FirstRegistrationInAnEmptyDatabase) {
    Photo2* dialog = Open({});
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ｲﾒｰｼﾞ登録"));
    EXPECT_TRUE(dialog->Lead4->HasBitmap()); // the blank picture
    dialog->Command1_Click();
    // The number is already shown while adding, before a row exists for it.
    EXPECT_EQ(dialog->ImageNumber(), "1");
    EXPECT_FALSE(dialog->Command1->isEnabled());
    EXPECT_TRUE(dialog->Command4->isEnabled());
    EXPECT_FALSE(dialog->Command6->isHidden());
    const QString mainFile = PictureFile("me.png", 60, 80);
    Choose(dialog, false, mainFile);
    EXPECT_EQ(dialog->Cwho_main->text(), mainFile);
    EXPECT_EQ(dialog->Lead4->BitmapWidth(), 60);
    EXPECT_EQ(dialog->Lead4->DisplayHeight(), dialog->Lead4->height()); // fitted
    Choose(dialog, true, PictureFile("me mask.png", 60, 80, Qt::black));
    dialog->Command6_Click();
    EXPECT_EQ(Messages(), QStringList{"登録しました。"});
    EXPECT_EQ(StoredRows(), (RowList{{1, 1}}));
    // The scroll bar counts rows from 0, so its maximum is the number of images less one: 0 for a
    // single image.
    EXPECT_EQ(dialog->Hsb->maximum(), 0);
    EXPECT_EQ(dialog->ImageNumber(), "1");
    EXPECT_EQ(dialog->Cwho_main->text(), mainFile);
    EXPECT_TRUE(dialog->Command2->isEnabled());
    EXPECT_TRUE(dialog->Command6->isHidden());
}

TEST_F(Photo2Test, ThirdImageAfterOneAndFiveIsSixAndShownLast) {
    Photo2* dialog = Open({1, 5});
    EXPECT_EQ(dialog->Hsb->maximum(), 1);
    EXPECT_EQ(dialog->ImageNumber(), "1");
    dialog->Command1_Click();
    EXPECT_EQ(dialog->ImageNumber(), "6");
    Choose(dialog, false, PictureFile("a.png", 10, 10));
    Choose(dialog, true, PictureFile("b.png", 10, 10));
    dialog->Command6_Click();
    EXPECT_EQ(StoredRows(), (RowList{{1, 3}, {5, std::nullopt}, {6, std::nullopt}}));
    EXPECT_EQ(dialog->Hsb->maximum(), 2);
    EXPECT_EQ(dialog->Hsb->value(), 2);
    EXPECT_EQ(dialog->ImageNumber(), "6");
    // The bar's value is a row index and not an image number: among images 1, 5 and 6, value 1
    // shows image 5.
    dialog->Hsb->setValue(1);
    EXPECT_EQ(dialog->ImageNumber(), "5");
    EXPECT_EQ(dialog->Cwho_main->text(), "main5.png");
}

TEST_F(Photo2Test, PicturesTooLargeOrUnreadableAreRefused) {
    Photo2* dialog = Open({});
    dialog->Command1_Click();
    // Exactly the largest size is accepted without a message; the loop below goes one pixel over
    // in each direction separately.
    Choose(dialog, false, PictureFile("fits.png", 575, 395));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_FALSE(dialog->Cwho_main->text().isEmpty());
    const QString tooLarge = QStringLiteral(
        "似顔絵作成ウインドウに表示しきれないサイズです。\r575×395ピクセル以下の画像を選択して下さい。");
    for (const auto& [width, height] : {std::pair{576, 395}, std::pair{575, 396}}) {
        dialogs->ClearShown();
        Choose(dialog, true, PictureFile("big.png", width, height));
        EXPECT_EQ(Messages(), QStringList{tooLarge});
        EXPECT_TRUE(dialog->Cwho_mask->text().isEmpty());
        // The refused picture must not stay on display, which its width would reveal.
        EXPECT_NE(dialog->Lead5->BitmapWidth(), width); // back to the blank picture
    }
    dialogs->ClearShown();
    Choose(dialog, true, folder.filePath("missing.png"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_FALSE(Messages().front().isEmpty());
    EXPECT_TRUE(dialog->Cwho_mask->text().isEmpty());
    // A picture whose name is not UTF-8, the bytes as U+FFFD in the dialog's answer: refused as
    // a name that cannot be named, not as a missing file.
    const QByteArray odd = QFile::encodeName(folder.path()) + "/odd\xff.png";
    ASSERT_TRUE(testing_support::RenameToRawName(PictureFile("odd.png", 10, 10), odd));
    dialogs->ClearShown();
    Choose(dialog, true, QFile::decodeName(odd));
    EXPECT_EQ(Messages(),
              QStringList{frame::CannotReadText(QFile::decodeName(odd), platform::CannotBeNamedReason())});
    EXPECT_EQ(dialogs->shown().back().title, frame::kOpenErrorTitle);
    EXPECT_TRUE(dialog->Cwho_mask->text().isEmpty());
}

TEST_F(Photo2Test, OkNeedsBothFilesAndCancelledFileDialogSaysNothing) {
    Photo2* dialog = Open({});
    dialog->Command1_Click();
    Choose(dialog, false, PictureFile("a.png", 10, 10));
    Choose(dialog, true, QString()); // cancelled
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(dialog->Cwho_mask->text().isEmpty());
    dialog->Command6_Click();
    EXPECT_EQ(Messages(), QStringList{"ファイル未指定"});
    // A missing mask stops the registration before anything is written, and the dialog stays in
    // adding mode so that the file can still be chosen.
    EXPECT_EQ(StoredRows(), RowList{});
    EXPECT_FALSE(dialog->Command6->isHidden()); // still adding
}

TEST_F(Photo2Test, CancelWhileAddingShowsTheOneImageAgain) {
    Photo2* dialog = Open({4});
    dialog->Command1_Click();
    // The pending image would be 4 + 1 = 5. Cancelling drops both this number and the chosen file,
    // and image 4 is read back from its row.
    EXPECT_EQ(dialog->ImageNumber(), "5");
    Choose(dialog, false, PictureFile("a.png", 10, 10));
    dialog->Command7_Click();
    EXPECT_EQ(dialog->ImageNumber(), "4");
    EXPECT_EQ(dialog->Cwho_main->text(), "main4.png");
    EXPECT_TRUE(dialog->Command1->isEnabled());
    EXPECT_TRUE(dialog->Command7->isHidden());
    EXPECT_EQ(StoredRows(), (RowList{{4, 1}}));
}

// Deleting image 1 moves the count to image 2, now the first row. Deleting that one too clears the
// fields and disables Command2, unlike a dialog opened on an empty database, where the button
// starts enabled.
TEST_F(Photo2Test, DeletingShowsTheFirstImageAndEmptiesAtTheEnd) {
    Photo2* dialog = Open({1, 2});
    dialog->Command2_Click();
    EXPECT_EQ(Messages(), QStringList{"削除しました。"});
    EXPECT_EQ(StoredRows(), (RowList{{2, 1}}));
    EXPECT_EQ(dialog->ImageNumber(), "2");
    EXPECT_EQ(dialog->Hsb->maximum(), 0);
    dialog->Command2_Click();
    EXPECT_EQ(StoredRows(), RowList{});
    EXPECT_TRUE(dialog->ImageNumber().isEmpty());
    EXPECT_TRUE(dialog->Cwho_main->text().isEmpty());
    EXPECT_FALSE(dialog->Command2->isEnabled());
}

TEST_F(Photo2Test, DeleteWithoutImagesDoesNothingAndClosingGivesTheButtonBack) {
    Photo2* dialog = Open({});
    EXPECT_TRUE(dialog->Command2->isEnabled()); // as designed, until images exist
    dialog->Command2_Click();
    EXPECT_TRUE(Messages().isEmpty());
    QAction* userButton = ToolbarButton(*main, "user");
    // The test opens the dialog itself and not from the toolbar, so it disables the button by hand
    // to see closing enable it again. Command3 is really clicked here, which also covers the
    // connection to its handler.
    userButton->setEnabled(false);
    dialog->Command3->click();
    EXPECT_TRUE(userButton->isEnabled());
}
