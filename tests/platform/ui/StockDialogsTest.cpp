// The stock dialogs of Qt as the programs show them: in Japanese, wide enough for what they
// show, and the fill colour without its custom colours.
#include "platform/system/QtTranslations.h"
#include "platform/ui/QtDialogService.h"
#include "platform/ui/TitleRoom.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace platform;

TEST(StockDialogsTest, ButtonsAndFileDialogsSpeakJapanese) {
    ASSERT_TRUE(InstallQtTranslations()) << "qt6-translations-l10n is not installed";
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    for (const auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
        const QString text = box.button(button)->text();
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3,}")))) << text.toStdString();
    }
    EXPECT_EQ(QFileDialog::tr("Look in:").contains(QStringLiteral("Look")), false);
    EXPECT_EQ(QFileDialog::tr("File &name:").contains(QStringLiteral("name")), false);
}

TEST(StockDialogsTest, CustomColoursCanBeHidden) {
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    HideCustomColours(dialog);
    // The custom colours go, the basic colours stay.
    int hidden = 0, shown = 0;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == QColorDialog::tr("&Custom colors")) {
            hidden += label->isHidden() && label->buddy()->isHidden();
        } else if (label->text() == QColorDialog::tr("&Basic colors")) {
            shown += !label->isHidden() && !label->buddy()->isHidden();
        }
    }
    int hiddenButtons = 0;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        hiddenButtons += button->isHidden() && button->text() == QColorDialog::tr("&Add to Custom Colors");
    }
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hiddenButtons, 1);
}

// Escape and the close button do not answer a yes/no question (they would answer "いいえ" and,
// for "保存しますか？", throw the work away); the answer comes from its buttons.
TEST(StockDialogsTest, OnlyTheButtonsAnswerAYesNoQuestion) {
    QtDialogService dialogs;
    bool escaped = false, closed = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &escape);
        escaped = box->isVisible();
        box->close();
        closed = box->isVisible();
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(dialogs.Message(nullptr, QStringLiteral("保存しますか？"), QString(), MsgButtons::YesNo,
                              MsgIcon::Question),
              MsgAnswer::Yes);
    EXPECT_TRUE(escaped);
    EXPECT_TRUE(closed);
}

// A message is at least as wide as the title bar needs for its whole title, however short its
// text.
TEST(StockDialogsTest, MessagesAreWideEnoughForTheirTitles) {
    QtDialogService dialogs;
    for (const QString& title :
         {QStringLiteral("ﾌｧｲﾙ情報 ｴﾗｰ"), QStringLiteral("ﾌｧｲﾙ読み込み ｴﾗｰ"), QStringLiteral("Kumivar")}) {
        int width = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            box->button(QMessageBox::Ok)->click();
        });
        dialogs.Message(nullptr, QStringLiteral("OK"), title, MsgButtons::Ok, MsgIcon::None);
        EXPECT_GE(width, TitleBarWidth(title)) << title.toStdString();
    }
}

// The file dialog lists sizes and dates in Japanese whatever the machine's locale, in columns
// wide enough for them.
TEST(StockDialogsTest, FileListSpeaksJapaneseInWholeColumns) {
    InstallQtTranslations();
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("portrait.bmp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(500, 'x'));
    file.flush();
    file.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(7, 8)), QFileDevice::FileModificationTime);
    file.close();

    QtDialogService dialogs;
    QStringList size, date;
    bool columnsWhole = true;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        // The folder is read on a thread of Qt's; its rows arrive as events.
        while (list->model()->rowCount(list->rootIndex()) == 0) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        const QModelIndex row = list->model()->index(0, 0, list->rootIndex());
        size << row.siblingAtColumn(1).data().toString();
        date << row.siblingAtColumn(3).data().toString();
        const QFontMetrics metrics(list->font());
        for (int column = 1; column < 4; ++column) {
            const QString text = row.siblingAtColumn(column).data().toString();
            columnsWhole = columnsWhole && metrics.horizontalAdvance(text) < list->columnWidth(column);
        }
        dialog->reject();
    });
    FileDialogRequest request;
    request.title = QStringLiteral("ﾌｧｲﾙの読込み");
    request.types = {{QStringLiteral("BMP"), QStringLiteral("*.bmp")}};
    request.folder = dir.path();
    dialogs.OpenFile(nullptr, request);
    EXPECT_EQ(size, QStringList{QStringLiteral("500 バイト")});
    EXPECT_EQ(date, QStringList{QStringLiteral("2024/03/05 7:08")});
    EXPECT_TRUE(columnsWhole);
}
