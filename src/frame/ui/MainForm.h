#pragma once

#include "frame/composition/EditWindowPlace.h"
#include "frame/ui/ToolbarIcons.h"

#include <QList>
#include <QMainWindow>
#include <QTimer>

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace frame {
class PelmoraSession;
}

namespace frame {

// What a window reports to the main window; each sets the menus and toolbars its own way.
enum class MenuSituation {
    ImageClosed,           // an image window closed: the menus of no document window
    CompositionActive,     // the composition window became the active document window
    ImageActive,           // an image window became the active document window
    CompositionLoaded,     // the composition window loaded
    CompositionClosed,     // the composition window closed
    ImageLoaded,           // an image window loaded
    PaletteActive,         // the parts palette became active
    PaletteClosed,         // the parts palette closed: image registration is open again
    UserImagePalette,      // the palette opens on the user images: no registration meanwhile
    UserImageDialogShown,  // the image registration dialog opened: no user-image palette meanwhile
    UserImageDialogClosed, // it closed
};

// The main window of Pelmora: the menus, the two toolbars, the status bar, the start of the
// first portrait and the shutdown of every window.
class MainForm : public QMainWindow {
    Q_OBJECT
public:
    // The toolbars take their icons from `icons`, drawing those it lacks.
    explicit MainForm(PelmoraSession& session, ToolbarIcons icons = {}, QWidget* parent = nullptr);

    // The session this window and every window it owns work on.
    PelmoraSession& Session() const { return session_; }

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

    // Sets the menus and toolbars for what a window reports; the main window alone knows
    // which items that touches.
    void Enter(MenuSituation situation);

    // File menu.
    void menuFNew_Click();
    void menuFOpen_Click();
    void menuFClose_Click();
    void menuFOverwrite_Click();
    void menuFFilename_Click();
    void menuFFormat_Click();
    void menuFprtFrm_Click();
    void menuFprtset_Click();
    void menuFPrint_Click();
    void menuFEnd_Click();
    // Edit menu.
    void menuEUndo_Click();
    void menuERedo_Click();
    void menuEUser_Click();
    void menuEParts_Click();
    // View menu.
    void menuVPmode_Click(int index);
    void menuVOtoolber_Click(int index);
    void menuVOption_Click();
    // Help menu.
    void menuHHelp_Click();
    void menuHVersion_Click();
    // Toolbars, by the clicked button.
    void Toolbar1_ButtonClick(QAction* button);
    void Toolbar2_ButtonClick(QAction* button);

    // Brings the window back from the task bar and to the front, as a second start asks.
    void RestoreAndRaise();

    // The undo and redo commands: the Edit menu items with their file-toolbar buttons.
    void ShowHistoryCommands(bool canUndo, bool canRedo);
    // The image-undo item, one enabled state for all image windows.
    void EnableImageUndo(bool enabled);
    // The fixed display positions again, once the figure-position window closes.
    void EnableFixedFigurePositions();
    // The window's place and toolbar heights, in twips, for placing the composition window.
    MainWindowGeometry Geometry() const;
    // Unloads the figure-position window when it is loaded.
    void UnloadFigurePositionWindow();

signals:
    // The window moved, changed size or showed or hid a toolbar: the composition window
    // keeps its place under the toolbars.
    void placeChanged();
    // An image command of the Edit or Color menu was chosen: the item's name.
    void imageCommandChosen(const QString& item);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenuBar();
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildViewMenu();
    void BuildColorMenu();
    void BuildHelpMenu();
    QMenu* AddMenu(QMenu* parent, const QString& name, const QString& caption);
    QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption,
                         void (MainForm::*handler)() = nullptr);
    QAction* AddImageItem(QMenu* menu, const QString& name, const QString& caption);
    QAction* AddSeparator(QMenu* menu, const QString& name);
    QAction* MenuItem(const QString& name) const;
    QAction* ToolbarButton(const QString& key) const;
    QAction* Toolbar1Button(int index) const; // 1-based, separators counted
    void ApplyRow(const char* item, const char* button, int effect);
    void BuildToolbars(ToolbarIcons& icons);
    void BuildStatusBar();
    void UnloadPalette();
    // The display-position menu follows the session's FigurePosition: enabled with exactly
    // item `mode` (0..3) checked, or disabled; a dropped figure position also unloads the
    // figure-position window.
    void EnableFigurePositionMenu(int mode);
    void DisableFigurePositionMenu();
    void DropFigurePosition();
    // Checks exactly display-position item `mode` (0..3), the one the session chose.
    void CheckFigurePosition(int mode);

    PelmoraSession& session_;
    QTimer MDITimer;
    QList<QLabel*> statusPanels_;
    QToolBar* toolbar1_ = nullptr;
    QToolBar* toolbar2_ = nullptr;
    QList<QAction*> toolbar1Buttons_; // index 1 is element 0
    QList<QAction*> toolbar2Buttons_;
    QList<QAction*> menuVPmode_;
    QList<QAction*> menuVOtoolber_;
};

} // namespace frame
