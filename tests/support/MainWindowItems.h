#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

// The main window's menu items, toolbars and toolbar buttons by their object names, for
// tests to look at and press them as a user would.
inline QAction* MenuItem(const QMainWindow& window, const QString& name) {
    return window.menuBar()->findChild<QAction*>(name);
}

inline QToolBar* Toolbar(const QMainWindow& window, const QString& name) {
    return window.findChild<QToolBar*>(name);
}

// A toolbar's button by its key.
inline QAction* ToolbarButton(const QMainWindow& window, const QString& key) {
    for (const QToolBar* bar : window.findChildren<QToolBar*>()) {
        for (QAction* button : bar->actions()) {
            if (button->objectName() == key) {
                return button;
            }
        }
    }
    return nullptr;
}
