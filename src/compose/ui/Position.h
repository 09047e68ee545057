#pragma once

#include "frame/state/FigureStep.h"
#include "frame/ui/PelmoraSession.h"

#include <QWidget>

class QSlider;

namespace frame {
class MainForm;
}

namespace compose {

// The figure-position window: two sliders that put the figure at a free place on the wide
// canvas, 20 pixels a step across and 10 down. A tool window owned by the main window; it
// remembers its place for the rest of the run.
class Position : public QWidget {
    Q_OBJECT
    frame::PelmoraSession& session_;

public:
    Position(frame::PelmoraSession& session, frame::MainForm* mainForm);

    // At the remembered place (or the default one), sliders at the stored steps.
    void Form_Load();

    // The update of one axis from its slider; nothing when the value is the stored step.
    void Slider1_Click();
    void Slider2_Click();

    QSlider* Slider1 = nullptr; // across, -3..17
    QSlider* Slider2 = nullptr; // down, -5..9

    // Takes up the portrait's values again; the session asks after a history step.
    void ShowPortraitValues();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSlider* AddAxis(const QString& name, const QString& caption, int frameTop, int minimum, int maximum,
                     const QString& low, const QString& high);
    void UpdateAxis(frame::FigureAxis axis, int value);

    frame::MainForm* mainForm_;
};

} // namespace compose
