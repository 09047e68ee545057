// The stock dialogs of Qt as the programs show them: in Japanese, and the fill colour without
// its custom colours.
#include "platform/system/QtTranslations.h"
#include "platform/ui/QtDialogService.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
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
