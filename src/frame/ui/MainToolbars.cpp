// The part-category toolbar and the file toolbar of the main window.
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolbarIcons.h"

#include <QAction>
#include <QToolBar>

namespace frame {

namespace {

struct Button {
    const char* key; // null for a separator
    const char* tooltip;
    const char* glyph;
    QRgb tile;
};

constexpr QRgb kFaceTile = 0xffffd8b0;
constexpr QRgb kOptionTile = 0xffc8e0ff;
constexpr QRgb kFigureTile = 0xffc8f0c8;

const Button kCategoryButtons[] = {
    {"rinkaku", "輪郭", "輪", kFaceTile},
    {"kamigata", "髪型", "髪", kFaceTile},
    {"maegami", "前髪", "前", kFaceTile},
    {"me", "目", "目", kFaceTile},
    {"mayuge", "まゆげ", "眉", kFaceTile},
    {"mimi", "耳", "耳", kFaceTile},
    {"hana", "鼻", "鼻", kFaceTile},
    {"kuchi", "口", "口", kFaceTile},
    {nullptr, nullptr, nullptr, 0},
    {"hige", "ひげ", "髭", kOptionTile},
    {"hokuro", "ほくろ", "黒", kOptionTile},
    {"shiwa", "しわ", "皺", kOptionTile},
    {"megane", "めがね", "眼", kOptionTile},
    {"option", "ｵﾌﾟｼｮﾝ", "他", kOptionTile},
    {nullptr, nullptr, nullptr, 0},
    {"boushi", "帽子", "帽", kFigureTile},
    {"karada", "体", "体", kFigureTile},
    {"anitop", "動物の頭", "頭", kFigureTile},
    {"anibottom", "動物の体", "獣", kFigureTile},
    {"fukidashi", "ふきだし", "吹", kFigureTile},
    {"haikei", "背景", "景", kFigureTile},
    {"user", "ﾕｰｻﾞﾊﾟｰﾂ", "U", kFigureTile},
    {"moji", "文字", "字", 0xfffff0a0},
};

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

template <size_t N> QList<QAction*> AddButtons(QToolBar* toolbar, const Button (&buttons)[N]) {
    QList<QAction*> added;
    for (const Button& button : buttons) {
        if (!button.key) {
            added.append(toolbar->addSeparator());
            continue;
        }
        QAction* action =
            toolbar->addAction(GlyphIcon(QString::fromUtf8(button.glyph), QColor::fromRgb(button.tile)),
                               QString::fromUtf8(button.tooltip));
        action->setObjectName(QString::fromLatin1(button.key));
        action->setToolTip(QString::fromUtf8(button.tooltip));
        added.append(action);
    }
    return added;
}

template <size_t N> void DrawIcons(const Button (&buttons)[N]) {
    for (const Button& button : buttons) {
        if (button.key) {
            GlyphIcon(QString::fromUtf8(button.glyph), QColor::fromRgb(button.tile));
        }
    }
}

} // namespace

void PrepareToolbarIcons() {
    DrawIcons(kCategoryButtons);
    DrawIcons(kFileButtons);
}

void MainForm::BuildToolbars() {
    toolbar1_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1_->setMovable(false);
    toolbar1_->setIconSize(QSize(32, 32));
    toolbar1Buttons_ = AddButtons(toolbar1_, kCategoryButtons);
    connect(toolbar1_, &QToolBar::actionTriggered, this, &MainForm::Toolbar1_ButtonClick);

    addToolBarBreak();
    toolbar2_ = addToolBar(QStringLiteral("Toolbar2"));
    toolbar2_->setObjectName(QStringLiteral("Toolbar2"));
    toolbar2_->setMovable(false);
    toolbar2_->setIconSize(QSize(24, 24));
    toolbar2Buttons_ = AddButtons(toolbar2_, kFileButtons);
    connect(toolbar2_, &QToolBar::actionTriggered, this, &MainForm::Toolbar2_ButtonClick);
    toolbar2_->hide();
    WatchPointerOver(toolbar1_);
    WatchPointerOver(toolbar2_);
}

QAction* MainForm::Toolbar1Button(int index) const {
    return index >= 1 && index <= toolbar1Buttons_.size() ? toolbar1Buttons_.at(index - 1) : nullptr;
}

} // namespace frame
