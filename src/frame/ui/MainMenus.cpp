// The menu tree of the main window. Every item carries its name as object name; a menu
// that opens a submenu carries it on its menu action as well, so that one look-up by name
// serves items and menus alike.
#include "frame/ui/MainForm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace frame {

namespace {

// Image commands of the Color menu; they act on image windows.
struct ColorItem {
    // Becomes the action's object name and is also the text imageCommandChosen sends, so receivers
    // depend on its exact spelling.
    const char* name;
    // UTF-8 text, with the access key marked by `&`.
    const char* caption;
};

} // namespace

// The order of the calls is the order of the menus in the bar. It must run before anything that
// looks up an item by name.
void MainForm::BuildMenuBar() {
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu();
    BuildColorMenu();
    BuildHelpMenu();
}

// A null `parent` puts the menu in the menu bar itself, otherwise it becomes a submenu. MenuItem
// searches for QAction objects only, so the name on the QMenu alone would not be found.
QMenu* MainForm::AddMenu(QMenu* parent, const QString& name, const QString& caption) {
    QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

// Without a `handler` the item is left unconnected, for callers whose slot needs an argument, such
// as an index or the item's name; they connect the returned action themselves.
QAction* MainForm::AddMenuItem(QMenu* menu, const QString& name, const QString& caption,
                               void (MainForm::*handler)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (handler) {
        connect(action, &QAction::triggered, this, handler);
    }
    return action;
}

// An image command: the imaging library carries it out on the active image window.
QAction* MainForm::AddImageItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = AddMenuItem(menu, name, caption);
    // The lambda keeps its own copy of `name`, since the reference is gone by the time the item is
    // chosen. Choosing menuEUpdown emits imageCommandChosen("menuEUpdown").
    connect(action, &QAction::triggered, this, [this, name] { emit imageCommandChosen(name); });
    return action;
}

// Separators are named so that the mode table can show and hide them like items.
QAction* MainForm::AddSeparator(QMenu* menu, const QString& name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

// The names here are the keys of kModeTable's rows. ApplyRow uses what the look-up returns without
// a null check, so an item renamed or removed here needs the same change there.
void MainForm::BuildFileMenu() {
    QMenu* file = AddMenu(nullptr, QStringLiteral("menuFile"), QStringLiteral("ﾌｧｲﾙ(&F)"));
    AddMenuItem(file, QStringLiteral("menuFNew"), QStringLiteral("新規作成(&N)..."),
                &MainForm::menuFNew_Click);
    AddMenuItem(file, QStringLiteral("menuFOpen"), QStringLiteral("開く(&O)..."), &MainForm::menuFOpen_Click);
    AddMenuItem(file, QStringLiteral("menuFClose"), QStringLiteral("閉じる(&C)"),
                &MainForm::menuFClose_Click);
    AddSeparator(file, QStringLiteral("FSepa0"));
    AddMenuItem(file, QStringLiteral("menuFOverwrite"), QStringLiteral("上書き保存(&S)"),
                &MainForm::menuFOverwrite_Click);
    AddMenuItem(file, QStringLiteral("menuFFilename"), QStringLiteral("名前を付けて保存(&A)..."),
                &MainForm::menuFFilename_Click);
    AddMenuItem(file, QStringLiteral("menuFFormat"), QStringLiteral("ﾌｫｰﾏｯﾄ変換(&M)..."),
                &MainForm::menuFFormat_Click);
    AddSeparator(file, QStringLiteral("FSepa2"));
    AddMenuItem(file, QStringLiteral("menuFprtFrm"), QStringLiteral("印刷用紙設定(&F)..."),
                &MainForm::menuFprtFrm_Click);
    AddMenuItem(file, QStringLiteral("menuFprtset"), QStringLiteral("プリンタ設定(&R)..."),
                &MainForm::menuFprtset_Click);
    AddMenuItem(file, QStringLiteral("menuFPrint"), QStringLiteral("印刷(&P)..."),
                &MainForm::menuFPrint_Click);
    AddSeparator(file, QStringLiteral("FSepa3"));
    AddMenuItem(file, QStringLiteral("menuFEnd"), QStringLiteral("終了(&X)"), &MainForm::menuFEnd_Click);
}

// Two sets of commands share this menu: undo, redo, image registration and parts adjustment for
// the composition, and the image commands for image windows. CompositionActive shows the first set
// and hides the second, ImageActive the reverse, so both sets can use the access keys U and R.
void MainForm::BuildEditMenu() {
    QMenu* edit = AddMenu(nullptr, QStringLiteral("menuEdit"), QStringLiteral("編集(&E)"));
    AddMenuItem(edit, QStringLiteral("menuEUndo"), QStringLiteral("戻る(&U)"), &MainForm::menuEUndo_Click);
    AddMenuItem(edit, QStringLiteral("menuERedo"), QStringLiteral("進む(&R)"), &MainForm::menuERedo_Click);
    AddSeparator(edit, QStringLiteral("ESepa1"));
    AddMenuItem(edit, QStringLiteral("menuEUser"), QStringLiteral("ｲﾒｰｼﾞ登録"), &MainForm::menuEUser_Click);
    AddMenuItem(edit, QStringLiteral("menuEParts"), QStringLiteral("ﾊﾟｰﾂ調整"), &MainForm::menuEParts_Click);
    // The mode table only shows or hides this item, so its enabled state lasts through changes of
    // the active window.
    AddImageItem(edit, QStringLiteral("menuEUndo2"), QStringLiteral("取り消し(&U)"))->setEnabled(false);
    AddImageItem(edit, QStringLiteral("menuEUpdown"), QStringLiteral("上下変換(&F)"));
    AddImageItem(edit, QStringLiteral("menuERightLeft"), QStringLiteral("左右変換(&R)"));
    // The mode table finds this submenu under exactly this spelling, so the two must stay the
    // same. The rotation items have no rows of their own and appear with the submenu.
    QMenu* rotate = AddMenu(edit, QStringLiteral("meueEScurue"), QStringLiteral("回転(&O)"));
    AddImageItem(rotate, QStringLiteral("menuEScurue1"), QStringLiteral("90°"));
    AddImageItem(rotate, QStringLiteral("menuEScurue2"), QStringLiteral("180°"));
    AddImageItem(rotate, QStringLiteral("menuEScurue3"), QStringLiteral("270°"));
    AddImageItem(rotate, QStringLiteral("menuEScurue4"), QStringLiteral("角度指定..."));
    AddImageItem(edit, QStringLiteral("menuEResize"), QStringLiteral("ｻｲｽﾞ変更(&Z)"));
    AddImageItem(edit, QStringLiteral("menuEMask"), QStringLiteral("ﾏｽｸ作成(&M)"));
}

void MainForm::BuildViewMenu() {
    QMenu* view = AddMenu(nullptr, QStringLiteral("menuView"), QStringLiteral("表示(&V)"));
    QMenu* point = AddMenu(view, QStringLiteral("menuVPoint"), QStringLiteral("表示位置"));
    // The place in this list is the mode number: left 0, centre 1, right 2, other 3. Reordering
    // the captions would change what each mode means.
    const QStringList positions = {QStringLiteral("左"), QStringLiteral("中央"), QStringLiteral("右"),
                                   QStringLiteral("その他")};
    for (int index = 0; index < positions.size(); ++index) {
        QAction* item = AddMenuItem(point, QStringLiteral("menuVPmode%1").arg(index), positions.at(index));
        item->setCheckable(true);
        // Left starts checked. No QActionGroup ties the four items together, so Qt does not clear
        // the old mark when another is chosen.
        item->setChecked(index == 0);
        // `index` is captured by value, as the loop variable is gone when the item is clicked: the
        // item menuVPmode2 calls menuVPmode_Click(2).
        connect(item, &QAction::triggered, this, [this, index] { menuVPmode_Click(index); });
        menuVPmode_.append(item);
    }
    // Hidden from the start, and the mode table holds only hide cells for it, so no situation
    // brings it back.
    AddSeparator(view, QStringLiteral("VSepa0"))->setVisible(false);
    QMenu* toolbars = AddMenu(view, QStringLiteral("menuVToolber"), QStringLiteral("ﾂｰﾙﾊﾞｰ(&T)"));
    // Same order as the session's ToolbarVisible: Enter copies element `index` of it to the mark
    // of item `index` when the composition window loads.
    const QStringList bars = {QStringLiteral("ｵﾌﾟｼｮﾝﾂｰﾙﾊﾞｰ1"), QStringLiteral("ｵﾌﾟｼｮﾝﾂｰﾙﾊﾞｰ2"),
                              QStringLiteral("ﾌｧｲﾙﾂｰﾙﾊﾞｰ")};
    for (int index = 0; index < bars.size(); ++index) {
        QAction* item = AddMenuItem(toolbars, QStringLiteral("menuVOtoolber%1").arg(index), bars.at(index));
        item->setCheckable(true);
        // The file toolbar, index 2, starts unchecked because BuildToolbars hides it. These marks
        // hold until CompositionLoaded sets them from the session.
        item->setChecked(index < 2);
        // Qt flips the mark before the handler runs; the handler decides from the mark as it
        // was and sets it itself.
        connect(item, &QAction::triggered, this, [this, item, index] {
            // For a checked item, Qt clears the mark and this line sets it again, so the handler
            // still finds it checked. setChecked does not emit triggered, so the slot is not
            // entered again.
            item->setChecked(!item->isChecked());
            menuVOtoolber_Click(index);
        });
        menuVOtoolber_.append(item);
    }
    AddSeparator(view, QStringLiteral("VSepa1"))->setVisible(false);
    AddMenuItem(view, QStringLiteral("menuVOption"), QStringLiteral("ｵﾌﾟｼｮﾝ(&O)..."),
                &MainForm::menuVOption_Click);
}

// Only menuColor itself has a row in the mode table; its items are shown or hidden with it, and it
// appears only for ImageActive and ImageLoaded.
void MainForm::BuildColorMenu() {
    QMenu* color = AddMenu(nullptr, QStringLiteral("menuColor"), QStringLiteral("ｶﾗｰ(&C)"));
    QMenu* halftone = AddMenu(color, QStringLiteral("menuCHalftone"), QStringLiteral("ﾊｰﾌﾄｰﾝ(&H)"));
    AddImageItem(halftone, QStringLiteral("menuCHalfview"), QStringLiteral("表示用(&V)..."));
    AddImageItem(halftone, QStringLiteral("menuCHalfprint"), QStringLiteral("印刷用(&P)..."));
    // The table order is the menu order. The sixteen entries of the Color menu each have an access
    // key of their own, so a new one needs a letter not yet used; a shared letter would only move
    // the selection between the entries.
    static const ColorItem kItems[] = {
        {"menuCGrayscale", "ｸﾞﾚｰｽｹｰﾙ(&G)"},   {"menuCResolusion", "ｶﾗｰ階層(&R)"},
        {"menuCInvert", "色の反転(&I)"},      {"menuCBringhtness", "輝度(&B)..."},
        {"menuCContrast", "ｺﾝﾄﾗｽﾄ(&C)..."},   {"menuCHistContrast", "ﾋｽﾄｸﾞﾗﾑｺﾝﾄﾗｽﾄ(&O)..."},
        {"menuCHeu", "色相(&U)..."},          {"menuCSaturation", "彩度(&S)..."},
        {"menuCContAve", "ｺﾝﾄﾗｽﾄ平均化(&A)"}, {"menuCStrech", "ｺﾝﾄﾗｽﾄ強調(&T)"},
        {"menuCGamma", "ｶﾞﾝﾏ補正(&M)..."},    {"menuCDetect", "輝度範囲の色抽出(&D)..."},
        {"menuCFill", "塗り潰し(&F)..."},
    };
    for (const ColorItem& item : kItems) {
        // fromUtf8 is needed for the captions, which are not ASCII.
        AddImageItem(color, QString::fromUtf8(item.name), QString::fromUtf8(item.caption));
    }
    AddSeparator(color, QStringLiteral("CSepa1"));
    AddImageItem(color, QStringLiteral("menuCCout"), QStringLiteral("使用色数(&Q)..."));
    AddSeparator(color, QStringLiteral("CSepa2"));
    QMenu* effect = AddMenu(color, QStringLiteral("menuCEffect"), QStringLiteral("ｴﾌｪｸﾄ(&E)"));
    // A submenu has its own set of access keys, so letters used in the Color menu may return here.
    static const ColorItem kEffects[] = {
        {"menuPosterize", "ﾎﾟｽﾀﾗｲｽﾞ(&P)..."}, {"menuCMosaic", "ﾓｻﾞｲｸ(&M)..."},
        {"menuCAverage", "平均化(&A)..."},    {"menuCMedian", "ﾒｼﾞｱﾝ(&E)..."},
        {"menuCSharpnes", "ｼｬｰﾌﾟﾈｽ(&S)..."},  {"menuCAddnoise", "ﾉｲｽﾞ(&N)..."},
        {"menuCEmboss", "ｴﾝﾎﾞｽ(&B)..."},      {"menuCUnderlay", "ｱﾝﾀﾞｰﾚｲ(&U)..."},
        {"menuCEnhancp", "ｴｯｼﾞの強調(&G)"},
    };
    for (const ColorItem& item : kEffects) {
        AddImageItem(effect, QString::fromUtf8(item.name), QString::fromUtf8(item.caption));
    }
}

// No row of the mode table names this menu or its items, so Help stays as built in every
// situation. The menu and its first item can both use H because one key belongs to the menu bar
// and the other to the opened menu.
void MainForm::BuildHelpMenu() {
    QMenu* help = AddMenu(nullptr, QStringLiteral("menuHelp"), QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    AddMenuItem(help, QStringLiteral("menuHHelp"), QStringLiteral("ﾍﾙﾌﾟ(&H)"), &MainForm::menuHHelp_Click);
    AddSeparator(help, QStringLiteral("HSepa1"));
    AddMenuItem(help, QStringLiteral("menuHVersion"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)"),
                &MainForm::menuHVersion_Click);
}

} // namespace frame
