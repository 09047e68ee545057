#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QWidget;

namespace frame {

// The main window's menus opened by their access keys (Alt+letter) from every window it owns:
// document windows and tool windows are windows of their own, which the menu bar's keys do not
// reach. The menu opens under its title in the menu bar and the window the keys were typed in
// stays active, so its items act on the active document window. A modal dialog keeps its keys,
// and a window's own access keys come first (they are taken as shortcuts before any key press).
class MenuAccessKeys : public QObject {
public:
    // Watches the key presses of the whole program for as long as the main window lives.
    explicit MenuAccessKeys(QMainWindow& main);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OwnedByMain(const QWidget* window) const;
    QAction* MenuOfKey(const QKeyCombination& key) const;

    QMainWindow& main_;
};

} // namespace frame
