#pragma once

#include "frame/FrameUi.h"

#include <QMainWindow>
#include <QTimer>

class QAction;
class QLabel;
class QMenu;

namespace frame {

// The main window of Pelmora: the menus, the status bar, the start of the first portrait
// and the shutdown of every window.
class MainForm : public QMainWindow, public FrameUi {
    Q_OBJECT
public:
    explicit MainForm(QWidget* parent = nullptr);

    // Reads the options, loads the command-line portrait or the autosave, loads the
    // composition window hidden and arms MDITimer. `commandLine` is the whole argument text.
    void Form_Load(const QString& appPath, const QString& commandLine);

    // Arms the 10 ms one-shot timer that finishes loading a portrait.
    void EnableMDITimer();
    void MDITimer_Timer();

    // Status-bar panels 1..3.
    void SetStatusText(int panel, const QString& text);
    QString StatusText(int panel) const;

    // Back to the default pointer unless long work shows the hourglass; toolbars added
    // later route their mouse moves here too.
    void WatchPointerOver(QWidget* widget);

    void menuFEnd_Click();
    void menuHHelp_Click();
    void menuHVersion_Click();

    // Brings the window back from the task bar and to the front, as a second start asks.
    void RestoreAndRaise();

    bool IsFigurePositionMenuEnabled() const override;
    void DisableFigurePositionMenu() override;
    void UnloadFigurePositionWindow() override;

protected:
    // The menu bar with the items the frame handles; the full menus extend it.
    virtual void BuildMenuBar();
    QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption,
                         void (MainForm::*handler)());

    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildStatusBar();
    void ShowLoadError(const QString& text);

    QTimer MDITimer;
    QList<QLabel*> statusPanels_;
};

} // namespace frame
