/*
 * Shows the start-up picture, decides in Form_Load whether this start may go on, and hands over to
 * the main window once. The timer and a key press both end in LeaveSplash, which empties showMain_
 * before calling it, so a second trigger finds nothing to do. Beside that path, a paint starts a
 * zero-interval timer that runs the work given to WhileShown. After the handover the splash closes
 * and deletes itself.
 */
#include "frame/ui/frmSplash.h"

#include "common/DataFiles.h"
#include "platform/system/ProcessIdentity.h"
#include "platform/system/RegularFile.h"
#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <utility>

namespace frame {

namespace {

constexpr int kSplashMs = 3000;

// Stands in for the shipped picture when it is missing.
QPixmap PlaceholderPicture() {
    QPixmap picture(480, 300);
    picture.fill(QColor(255, 192, 128));
    QPainter painter(&picture);
    painter.setPen(QColor(96, 48, 16));
    // drawRect's outline reaches one pixel beyond the rectangle's width and height, so 480 x 300
    // is cut to 479 x 299 to keep the right and bottom edges inside the picture.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    QFont font = painter.font();
    font.setPointSize(32);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("Pelmora"));
    return picture;
}

} // namespace

frmSplash::frmSplash(const QString& appPath, std::function<void()> showMain)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Picture1(new QLabel(this)), showMain_(std::move(showMain)) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("frmSplash")); // never shown: the splash has no title bar
    const QString pictureFile = common::AppFile(appPath, QStringLiteral("splash.png"));
    QPixmap picture(platform::IsRegularFile(pictureFile).ok() ? pictureFile
                                                              : QString()); // a FIFO would block
    // Also true for a file that exists but cannot be decoded as an image.
    if (picture.isNull()) {
        picture = PlaceholderPicture();
    }
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(picture);
    Picture1->resize(picture.size());
    Picture1->setFocusPolicy(Qt::NoFocus);
    // The splash takes the focus itself, not its label, so that key presses arrive in
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    Timer1.setSingleShot(true);
    Timer1.setInterval(kSplashMs);
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    whileShownTimer_.setSingleShot(true);
    whileShownTimer_.setInterval(0);
    connect(&whileShownTimer_, &QTimer::timeout, this, [this] {
        // The member is emptied before the call, so the work cannot start twice even if it lets
        // the splash paint again.
        if (const auto work = std::exchange(whileShown_, nullptr)) {
            work();
        }
    });
}

bool frmSplash::Form_Load(const platform::ProcessIdentity& identity) {
    // The size is settled before centring, because rect() supplies half of the offset.
    setFixedSize(Picture1->size());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    // Comes before the hand-over, so even a second start ends with this message while Kumivar runs
    // from the same folder.
    if (platform::ProcessIdentity::IsRunning(QStringLiteral("Kumivar"), identity.Folder())) {
        platform::Dialogs().Message(
            nullptr,
            QStringLiteral("Kumivarが実行中です。\rKumivarを終了してから、Pelmoraを実行して下さい。"),
            QString(), platform::MsgButtons::Ok, platform::MsgIcon::None);
        return false;
    }
    // Both outcomes end this start: an empty text means the hand-over worked, any other text is
    // shown as the reason it did not.
    if (!identity.IsAnnounced()) {
        const QString problem = identity.HandOver();
        if (!problem.isEmpty()) {
            platform::Dialogs().Message(nullptr, problem, QString(), platform::MsgButtons::Ok,
                                        platform::MsgIcon::Exclamation);
        }
        return false;
    }
    // Started only after the checks, so the timer cannot bring up the main window while one of
    // their messages is open.
    Timer1.start();
    return true;
}

void frmSplash::Timer1_Timer() {
    LeaveSplash();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    event->accept();
    LeaveSplash();
}

void frmSplash::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Further paints before the timer fires just restart it; once the work has been taken,
    // painting starts nothing.
    if (whileShown_) {
        whileShownTimer_.start(); // once this paint is on the screen
    }
}

void frmSplash::LeaveSplash() {
    Timer1.stop();
    if (!showMain_) {
        return;
    }
    // Cleared explicitly after the move, since a moved-from std::function need not be empty.
    // Loading the main window may run an event loop, and a key press in it would otherwise call
    // showMain again.
    const auto showMain = std::move(showMain_);
    showMain_ = nullptr;
    whileShown_ = nullptr; // too late for it now
    hide();                // a message of the main window's load must not sit under the splash
    showMain();
    close();
    deleteLater();
}

} // namespace frame
