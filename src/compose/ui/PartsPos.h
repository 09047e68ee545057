#pragma once

#include "frame/composition/FaceAdjustment.h"
#include "frame/ui/PelmoraSession.h"

#include <QWidget>

class QSlider;

namespace compose {

// The face-adjustment window: six sliders for the face's width and height and the spacing
// and angle of the eyes and eyebrows. Every mouse release on a slider applies all six to the
// portrait and composes it. A tool window owned by the main window.
class PartsPos : public QWidget {
    Q_OBJECT
    frame::PelmoraSession& session_;

public:
    PartsPos(frame::PelmoraSession& session, QWidget* owner);

    // Places the window and sets the sliders from the portrait's face-adjustment state.
    void Form_Load();
    // The update: applies the sliders, composes, and gives the focus back to this window.
    void Command1_Click();

    // The sliders' values as they stand.
    frame::FaceSliders Sliders() const;

    QSlider* Slider1 = nullptr; // face width step
    QSlider* Slider2 = nullptr; // face height step
    QSlider* Slider3[2] = {};   // eye spacing step, eye angle
    QSlider* Slider4[2] = {};   // eyebrow spacing step, eyebrow angle

    // Takes up the portrait's values again; the session asks after a history step.
    void ShowPortraitValues();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFaceFrame();
    QWidget* BuildPairFrame(const QString& caption, int top, const QString& apart, const QString& closer,
                            int angleTop, QSlider* (&sliders)[2]);
    QSlider* AddSlider(QWidget* parent, int left, int top, int minimum, int maximum, int tickEvery);
};

} // namespace compose
