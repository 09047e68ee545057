/*
 * Builds the canvas's two popup menus once and connects their items to the selection object, which
 * carries out the commands. The delete submenu is made by walking the item tree and pairing each
 * item with its action. Before the empty-spot menu opens, these pairs are run through to enable
 * what the part table allows, so a changed portrait needs no new menu.
 */
#include "compose/ui/CanvasPopupMenus.h"

#include "compose/ui/CanvasSelection.h"

#include <QCursor>
#include <QMenu>

namespace compose {

namespace {

QAction* AddItem(QMenu* menu, const QString& name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

} // namespace

CanvasPopupMenus::CanvasPopupMenus(QWidget* owner, CanvasSelection& selection, const frame::PartTable& parts)
    : QObject(owner), selection_(selection), parts_(parts) {
    menuPopup = new QMenu(owner);
    menuPopup->setObjectName(QStringLiteral("menuPopup"));
    connect(AddItem(menuPopup, QStringLiteral("menuPDelete"), QStringLiteral("削除")), &QAction::triggered,
            this, [this] { selection_.menuPDelete_Click(); });
    menuPopup->addSeparator()->setObjectName(QStringLiteral("PSepa1"));
    connect(AddItem(menuPopup, QStringLiteral("menuPStan"), QStringLiteral("標準位置に戻す")),
            &QAction::triggered, this, [this] { selection_.menuPStan_Click(); });
    connect(AddItem(menuPopup, QStringLiteral("menuPSStan"), QStringLiteral("標準ｻｲｽﾞに戻す")),
            &QAction::triggered, this, [this] { selection_.menuPSStan_Click(); });

    menuPopup2 = new QMenu(owner);
    menuPopup2->setObjectName(QStringLiteral("menuPopup2"));
    QMenu* deleteMenu = menuPopup2->addMenu(QStringLiteral("削除"));
    deleteMenu->menuAction()->setObjectName(QStringLiteral("menuP2Delete"));
    AddDeleteItems(deleteMenu, EmptySpotDeleteItems());
}

void CanvasPopupMenus::AddDeleteItems(QMenu* menu, const std::vector<DeleteItem>& items) {
    for (const DeleteItem& item : items) {
        QAction* action = nullptr;
        if (item.submenu.empty()) {
            action = AddItem(menu, item.name, item.caption);
            // The handler refers to the item instead of copying it, so the list must outlive the
            // menu. The static list from EmptySpotDeleteItems does.
            connect(action, &QAction::triggered, this,
                    [this, &item] { selection_.DeleteCategories(item.categories); });
        } else {
            QMenu* submenu = menu->addMenu(item.caption);
            // A submenu is named and enabled through its menuAction, the entry that stands for it
            // in the parent menu.
            action = submenu->menuAction();
            action->setObjectName(item.name);
            AddDeleteItems(submenu, item.submenu);
        }
        // The recursive call adds nested items before their submenu. The order has no effect,
        // because each pair is tested on its own.
        deleteActions_.emplace_back(&item, action);
    }
}

void CanvasPopupMenus::EnableEmptySpotItems() {
    for (const auto& [item, action] : deleteActions_) {
        action->setEnabled(IsDeleteItemEnabled(*item, parts_));
    }
}

void CanvasPopupMenus::ShowPartPopup() {
    // The call returns without waiting for a choice; a click arrives later through the connected
    // actions.
    menuPopup->popup(QCursor::pos());
}

void CanvasPopupMenus::ShowEmptySpotPopup() {
    // Must come before the popup, since the parts may have changed since the menu was last open.
    EnableEmptySpotItems();
    menuPopup2->popup(QCursor::pos());
}

} // namespace compose
