#pragma once

#include <QObject>

namespace frame {

// Whether the display position applies to the portrait: it does on the wide canvas, where
// the figure can be placed. The View menu's display-position item follows it, so the menu
// and the model never disagree. It applies at the start, as the menu item is enabled then.
class FigurePositionSwitch : public QObject {
    Q_OBJECT
public:
    bool Applies() const { return applies_; }

    // It applies, with display position `mode` (0..3) the chosen one.
    void Apply(int mode);
    // It no longer applies: the portrait lost its wide canvas.
    void Withdraw();
    // It no longer applies and the figure is back at the left: the part that made the canvas
    // wide was removed, so the figure-position window has nothing left to place.
    void Drop();

signals:
    void applied(int mode);
    void withdrawn();
    void dropped();

private:
    bool applies_ = true;
};

} // namespace frame
