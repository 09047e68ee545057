/*
 * Opens a menu of the main window when its access key is pressed in a window the main window owns.
 * A filter on the application sees the key presses, drops those that do not concern it, follows
 * the window's chain of owners to the main window and compares the key with the menu titles. A
 * match is consumed; other events go on unchanged.
 */
#include "frame/ui/MenuAccessKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>

namespace frame {

MenuAccessKeys::MenuAccessKeys(QMainWindow& main) : QObject(&main), main_(main) {
    qApp->installEventFilter(this);
}

bool MenuAccessKeys::eventFilter(QObject* watched, QEvent* event) {
    // The application filter also sees events for objects that are not widgets; the cast below
    // relies on this test.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget()) {
        return false;
    }
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    if (window == &main_ || !OwnedByMain(window)) {
        return false;
    }
    QAction* menu = MenuOfKey(static_cast<QKeyEvent*>(event)->keyCombination());
    if (!menu) {
        return false;
    }
    main_.menuBar()->setActiveAction(menu);
    return true;
}

bool MenuAccessKeys::OwnedByMain(const QWidget* window) const {
    // Climbs the whole chain, so a window owned through another window counts too.
    for (const QWidget* owner = window->parentWidget(); owner; owner = owner->parentWidget()) {
        if (owner == &main_) {
            return true;
        }
    }
    return false;
}

// The menu of the menu bar whose access key this is, as the menu bar itself reads the key: a
// hidden or disabled menu has none.
QAction* MenuAccessKeys::MenuOfKey(const QKeyCombination& key) const {
    // Alt must be the only modifier: Alt+F can match, Alt+Shift+F cannot.
    if (key.keyboardModifiers() != Qt::AltModifier) {
        return nullptr;
    }
    for (QAction* menu : main_.menuBar()->actions()) {
        if (menu->isVisible() && menu->isEnabled() &&
            QKeySequence::mnemonic(menu->text()) == QKeySequence(key)) {
            return menu;
        }
    }
    return nullptr;
}

} // namespace frame
