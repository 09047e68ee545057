// The part-category toolbar and the file toolbar of the main window.
#include "common/Category.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolbarIcons.h"

#include <QAction>
#include <QToolBar>
#include <span>
#include <vector>

namespace frame {

namespace {

// One toolbar entry. `key` becomes the action's object name, by which ToolbarButton and the mode
// table find it. The strings are only pointed to, so they must outlive the entry.
struct Button {
    const char* key; // null for a separator
    const char* tooltip;
    const char* glyph;
    QRgb tile;
};

// The category buttons come in groups, each on a tile colour of its own and set apart by a
// separator; the text button has a tile of its own.
struct CategoryGroup {
    int count;
    QRgb tile;
};
constexpr QRgb kFaceTile = 0xffffd8b0;
constexpr QRgb kOptionTile = 0xffc8e0ff;
constexpr QRgb kFigureTile = 0xffc8f0c8;
// The counts cut kToolbarCategories into runs by position: 0..7, 8..12 and 13..19. Together they
// need 20 categories, and a category added to that list needs a count raised here.
constexpr CategoryGroup kCategoryGroups[] = {{8, kFaceTile}, {5, kOptionTile}, {7, kFigureTile}};
constexpr QRgb kTextTile = 0xfffff0a0;

// Yields 23 entries: 8 buttons, a separator, 5 buttons, a separator, 7 buttons and the text
// button, which follows without a separator.
std::vector<Button> CategoryButtons() {
    std::vector<Button> buttons;
    size_t next = 0;
    for (const CategoryGroup& group : kCategoryGroups) {
        // `next` is 0 only before the first group, so no separator leads the toolbar.
        if (next != 0) {
            buttons.push_back({nullptr, nullptr, nullptr, 0});
        }
        for (int i = 0; i < group.count; ++i) {
            const common::CategoryNames& names = common::NamesOf(common::kToolbarCategories.at(next++));
            buttons.push_back({names.key, names.caption, names.glyph, group.tile});
        }
    }
    const common::CategoryNames& text = common::kTextButton;
    buttons.push_back({text.key, text.caption, text.glyph, kTextTile});
    return buttons;
}

constexpr QRgb kFileTile = 0xffe8e8e8;

const Button kFileButtons[] = {
    {"NewImage", "新規作成", "新", kFileTile},
    {"OpenImage", "開く", "開", kFileTile},
    {"SaveImage", "保存", "保", kFileTile},
    {"PrintImage", "印刷", "印", kFileTile},
    {nullptr, nullptr, nullptr, 0},
    {"UndoImage", "戻る", "←", kFileTile},
    {"RedoImage", "進む", "→", kFileTile},
};

QList<QAction*> AddButtons(QToolBar* toolbar, std::span<const Button> buttons, ToolbarIcons& icons) {
    QList<QAction*> added;
    for (const Button& button : buttons) {
        if (!button.key) {
            // Separators go into the list too, so that positions match the 1-based count of
            // Toolbar1Button: the second group starts at 10, not 9.
            added.append(toolbar->addSeparator());
            continue;
        }
        QAction* action = toolbar->addAction(icons.Icon(QString::fromUtf8(button.glyph), button.tile),
                                             QString::fromUtf8(button.tooltip));
        action->setObjectName(QString::fromLatin1(button.key));
        action->setToolTip(QString::fromUtf8(button.tooltip));
        added.append(action);
    }
    return added;
}

// The returned icons are dropped; the calls are made so that `icons` has drawn them beforehand.
void DrawIcons(std::span<const Button> buttons, ToolbarIcons& icons) {
    for (const Button& button : buttons) {
        if (button.key) {
            icons.Icon(QString::fromUtf8(button.glyph), button.tile);
        }
    }
}

} // namespace

// Asks for the same glyph and tile pairs as BuildToolbars, from the same lists, so a new button
// needs no change here.
void ToolbarIcons::Prepare() {
    DrawIcons(CategoryButtons(), *this);
    DrawIcons(kFileButtons, *this);
}

void MainForm::BuildToolbars(ToolbarIcons& icons) {
    toolbar1_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1_->setMovable(false);
    toolbar1_->setIconSize(QSize(32, 32));
    toolbar1Buttons_ = AddButtons(toolbar1_, CategoryButtons(), icons);
    connect(toolbar1_, &QToolBar::actionTriggered, this, &MainForm::Toolbar1_ButtonClick);

    // Puts the file toolbar on a row of its own below the categories.
    addToolBarBreak();
    toolbar2_ = addToolBar(QStringLiteral("Toolbar2"));
    toolbar2_->setObjectName(QStringLiteral("Toolbar2"));
    toolbar2_->setMovable(false);
    toolbar2_->setIconSize(QSize(24, 24));
    toolbar2Buttons_ = AddButtons(toolbar2_, kFileButtons, icons);
    connect(toolbar2_, &QToolBar::actionTriggered, this, &MainForm::Toolbar2_ButtonClick);
    // Hidden explicitly, so isHidden() is true from the start: Geometry reports it as not visible
    // and `dS` cells leave its buttons alone.
    toolbar2_->hide();
    WatchPointerOver(toolbar1_);
    WatchPointerOver(toolbar2_);
}

QAction* MainForm::Toolbar1Button(int index) const {
    // Outside the range the result is null: with 23 entries, 0 and 24 both give null and 23 gives
    // the text button.
    return index >= 1 && index <= toolbar1Buttons_.size() ? toolbar1Buttons_.at(index - 1) : nullptr;
}

} // namespace frame
