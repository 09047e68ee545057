#pragma once

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace platform {
class ProcessIdentity;
}

namespace frame {

// The start-up window: refuses to run beside Kumivar, hands a second start over to the
// first instance, and after three seconds or a key shows the main window.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    // `showMain` loads and shows the main window; it runs once.
    frmSplash(const QString& appPath, std::function<void()> showMain);

    // The checks and the timer. False when the program is to end here. A start that did not
    // take the program's `identity` hands over to the running instance, or says why it cannot.
    bool Form_Load(const platform::ProcessIdentity& identity);

    void Timer1_Timer();

    // Work done once, as soon as the splash is on screen, while the user looks at it: what the
    // main window would otherwise do first on its way to the screen. Dropped when the splash
    // goes before it is drawn.
    void WhileShown(std::function<void()> work) { whileShown_ = std::move(work); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void LeaveSplash();

    QLabel* Picture1;
    QTimer Timer1;
    std::function<void()> showMain_;
    std::function<void()> whileShown_;
    QTimer whileShownTimer_; // fires on the turn of the event loop after a paint
};

} // namespace frame
