/*
 * Builds the main window, runs the start of the first portrait and closes the other windows at the
 * end. The start comes in two halves: Form_Load opens the portrait and loads the composition
 * window, then arms MDITimer, whose handler loads the parts, shows the window, composes and writes
 * the document. The hourglass set in the first half stays until the second half ends, and the
 * event filter leaves the pointer alone meanwhile. Windows are found and unloaded through the
 * session's registry, so closing depends on its load order.
 */
#include "frame/ui/MainForm.h"

#include "common/DataFiles.h"
#include "common/ui/ShowHelpFile.h"
#include "frame/ui/CompositionHooks.h"
#include "frame/ui/FileCommandMessages.h"
#include "frame/ui/MenuAccessKeys.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/Version.h"
#include "frame/ui/WindowRegistry.h"
#include "platform/system/MousePointer.h"
#include "platform/system/Twips.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

namespace frame {

namespace {
constexpr int kStatusPanels = 3;
constexpr int kMDITimerMs = 10;
} // namespace

MainForm::MainForm(PelmoraSession& session, ToolbarIcons icons, QWidget* parent)
    : QMainWindow(parent), session_(session) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Pelmora"));
    resize(1024, 720);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    QPalette background = client->palette();
    background.setColor(QPalette::Window, QColor(255, 192, 128));
    client->setPalette(background);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    WatchPointerOver(client);
    BuildMenuBar();
    // Owned by this window as its QObject parent, so no pointer to it is kept.
    new MenuAccessKeys(*this);
    BuildToolbars(icons);
    BuildStatusBar();
    MDITimer.setSingleShot(true);
    MDITimer.setInterval(kMDITimerMs);
    connect(&MDITimer, &QTimer::timeout, this, &MainForm::MDITimer_Timer);
    // Direct, so the commands follow the history within the push or reset that sets them.
    connect(&session_, &SessionModel::historyChanged, this, &MainForm::ShowHistoryCommands,
            Qt::DirectConnection);
    // These slots find menu items by name, so they may be connected only after BuildMenuBar.
    connect(&session_, &SessionModel::figurePositionApplied, this, &MainForm::EnableFigurePositionMenu);
    connect(&session_, &SessionModel::figurePositionWithdrawn, this, &MainForm::DisableFigurePositionMenu);
    connect(&session_, &SessionModel::figurePositionDropped, this, &MainForm::DropFigurePosition);
    connect(&session_, &SessionModel::figurePositionChosen, this, &MainForm::CheckFigurePosition);
    // From here on the registry can list this window too, which is why closeEvent takes it out of
    // the list.
    session_.Registry.Register(this);
    session_.SetMainWindow(this);
}

void MainForm::BuildStatusBar() {
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    for (int panel = 1; panel <= kStatusPanels; ++panel) {
        auto* label = new QLabel(statusBar());
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(panel));
        label->setMinimumWidth(120);
        // Panel 2 gets stretch 1 and takes the spare width for its messages; panels 1 and 3 have
        // stretch 0.
        statusBar()->addPermanentWidget(label, panel == 2 ? 1 : 0);
        statusPanels_.append(label);
    }
}

void MainForm::SetStatusText(int panel, const QString& text) {
    // `panel` counts from 1 and must lie in 1..3: panel 2 is element 1, and 0 would ask for
    // element -1.
    statusPanels_.at(panel - 1)->setText(text);
}

QString MainForm::StatusText(int panel) const {
    return statusPanels_.at(panel - 1)->text();
}

void MainForm::Form_Load(const QString& appPath, const QString& commandLine) {
    // A relative path is resolved against the current directory; an empty command line is passed
    // on as an empty string.
    session_.StartRun(appPath, commandLine.isEmpty() ? QString() : QFileInfo(commandLine).absoluteFilePath());
    platform::SetScreenPointer(platform::PointerShape::Hourglass);
    const PortraitReadResult loaded = session_.OpenPortrait(session_.Document().PortraitFileName);
    // A failed load is reported but does not stop the start: the composition window is still
    // loaded and the timer armed.
    if (!loaded.error.isEmpty()) {
        ShowPortraitLoadError(this, loaded);
    }
    SetStatusText(2, QStringLiteral("似顔絵を作成中です。"));
    session_.CompositionWindow().LoadEditForm();
    EnableMDITimer();
}

void MainForm::EnableMDITimer() {
    // Starting a running QTimer restarts it, so two calls within 10 ms give one timeout.
    MDITimer.start();
}

void MainForm::MDITimer_Timer() {
    // The handler is public: if it is called directly while the timer is armed, this keeps it from
    // running a second time.
    MDITimer.stop();
    session_.Composition().LoadParts();
    session_.CompositionWindow().ShowEditForm();
    session_.Composition().Compose();
    // The result is held back until the pointer and the status text are restored, so the error
    // does not appear under an hourglass.
    const platform::FileResult written = session_.WriteNewDocument();
    platform::SetScreenPointer(platform::PointerShape::Default);
    SetStatusText(2, QString());
    if (!written.ok()) {
        ShowFileError(this, written.error, kSaveErrorTitle);
    }
}

void MainForm::WatchPointerOver(QWidget* widget) {
    // Without tracking, Qt sends mouse moves only while a button is pressed.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove &&
        platform::ScreenPointer() != platform::PointerShape::Hourglass) {
        platform::SetScreenPointer(platform::PointerShape::Default);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::menuFEnd_Click() {
    close();
}

void MainForm::menuHHelp_Click() {
    common::ShowHelpFile(this, common::AppFile(session_.Document().AppPath, QStringLiteral("Zuruda.hlp")));
}

void MainForm::menuHVersion_Click() {
    // A box that is already open is brought to the front instead of a second one being made.
    QWidget* box = session_.Registry.Find(QStringLiteral("Version"));
    if (!box) {
        box = new Version(session_, this);
    }
    box->show();
    box->raise();
    box->activateWindow();
}

void MainForm::RestoreAndRaise() {
    if (isMinimized()) {
        // A minimized window comes back maximized, whatever size it had before.
        showMaximized();
    }
    raise();
    activateWindow();
}

void MainForm::DisableFigurePositionMenu() {
    // Only the enabled state changes here; the mode table only shows or hides this menu, so the
    // two do not overwrite each other.
    MenuItem(QStringLiteral("menuVPoint"))->setEnabled(false);
}

MainWindowGeometry MainForm::Geometry() const {
    MainWindowGeometry place;
    const QRect frame = frameGeometry();
    place.top = platform::PixelsToTwips(frame.top());
    place.left = platform::PixelsToTwips(frame.left());
    // isHidden() rather than isVisible(): a toolbar that was not hidden itself still counts while
    // the main window is not on screen. The second toolbar's height is given even when it is
    // hidden, with its visibility beside it.
    place.toolbar1Height = platform::PixelsToTwips(toolbar1_->isHidden() ? 0 : toolbar1_->height());
    place.toolbar2Height = platform::PixelsToTwips(toolbar2_->height());
    place.toolbar2Visible = !toolbar2_->isHidden();
    return place;
}

void MainForm::DropFigurePosition() {
    DisableFigurePositionMenu();
    UnloadFigurePositionWindow();
}

void MainForm::UnloadFigurePositionWindow() {
    WindowRegistry& registry = session_.Registry;
    if (QWidget* window = registry.Find(QStringLiteral("position"))) {
        registry.Unload(window);
    }
}

// Every other window is unloaded in load order, each with its own closing questions; one
// that refuses keeps the program running.
void MainForm::closeEvent(QCloseEvent* event) {
    session_.SetAppClosing(true);
    WindowRegistry& registry = session_.Registry;
    // The list is asked afresh each time: a window's closing may unload others with it.
    for (QList<QWidget*> others = registry.LoadOrder(); others.removeAll(this), !others.isEmpty();
         others = registry.LoadOrder()) {
        if (!registry.Unload(others.first())) {
            // Windows unloaded before the refusal stay unloaded: with A, B and C open and B
            // refusing, A is gone and B and C remain.
            session_.SetAppClosing(false);
            event->ignore();
            return;
        }
    }
    event->accept();
}

void MainForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    emit placeChanged();
}

void MainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    emit placeChanged();
}

} // namespace frame
