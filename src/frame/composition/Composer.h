#pragma once

#include "common/PartsSchema.h"
#include "frame/composition/ApplyPart.h"
#include "frame/composition/BaseCanvas.h"
#include "frame/composition/PartPictures.h"
#include "frame/composition/PreparedLayers.h"
#include "frame/state/DocumentState.h"
#include "frame/state/FigurePositionSwitch.h"
#include "frame/state/HistoryRing.h"
#include "frame/state/PortraitState.h"
#include "frame/state/WindowState.h"
#include "platform/data/DataControl.h"
#include "platform/picture/Picture.h"

#include <QObject>
#include <QString>
#include <functional>

namespace frame {

// The composition of the portrait while its window is open: it owns the data control on the parts
// database, the part pictures, the blank base and the layers kept from one composition to the
// next; it loads the parts' pictures, composes the portrait, records the history step that follows
// and announces what came of it. The composition window shows what it announces; the composer
// runs the same without one. Closed, it does nothing.
class Composer : public QObject {
    Q_OBJECT
public:
    Composer(PortraitState& portrait, DocumentState& document, WindowState& windows, HistoryRing& history,
             FigurePositionSwitch& figure);

    // Opens the composition on the parts database of the program folder `appPath`; until the first
    // composition the window's size is that of the square canvas. Errors of the database are thrown
    // as platform::DataError; the composition is open all the same, and its steps report them
    // until the database can be opened: each step that finds it closed opens it again.
    void Open(const QString& appPath);
    void Close();
    bool IsOpen() const { return open_; }

    // The part pictures of every category that holds a part (LoadPartImages); while an undo or redo
    // is applied, only those that differ from the state shown before. False when closed or when a
    // failure was announced.
    bool LoadParts();
    // Recomposes the portrait (ComposePortrait) from the parts database's blank base: the display
    // position applies on the wide canvas only, the window's size follows the canvas, and a
    // finished composition is announced and recorded as a history step. The hourglass shows
    // meanwhile. An error half-way is announced and records no step. The parts database is left
    // on its first row, whose picture is the blank base. Returns whether the composition was made.
    bool Compose();
    // The part chosen on the parts palette, as read from its rows, is put into the portrait
    // and its pictures (ApplyChosenPart), then composed; taken back whole when it cannot be
    // composed, as ComposeChange does. Nothing when closed.
    void ApplyChosenPart(const ChosenPart& part);
    // Lays the text stamps out on the canvas (LaidOutStamps, measuring the edited slot) and
    // announces them. Nothing when closed.
    void LayOutStamps();

    // The blank base as the parts database holds it: the composition leaves the database on its
    // header row. A null picture when it cannot be read (the drag image then reports it).
    platform::Picture BlankBase();

    const PartPictures& Pictures() const { return pictures_; }

signals:
    // A composition begins: a selection of a part on the canvas ends.
    void compositionStarted();
    // The canvas has the size of the composition now made, and the window's size (in the
    // session's WindowState) follows it; also when the composition then fails.
    void canvasSized();
    // The composition made: its text stamps are laid out on it already.
    void composed(const platform::Picture& canvas);
    // The text stamps have been laid out anew, before every drawing of them.
    void stampsLaidOut(const StampTable& stamps);
    void compositionFailed(const QString& text);
    void partsLoadFailed(const QString& text);
    // A change that could not be shown has been taken back: the portrait, the window's size and
    // the display position are again those the canvas shows.
    void portraitTakenBack();

private:
    // The session's commands and undo steps are taken back here when they cannot be shown, and the
    // session records the steps of the text stamps' commands; tests arrange the pictures and the
    // parts database.
    friend class SessionModel;
    friend struct ModelStateAccess;

    // What a command or an undo step changes besides the history's place, as it was shown before.
    struct ShownState {
        PortraitState portrait;
        int16_t windowWidth = 0;
        int16_t windowHeight = 0;
        bool figureApplies = false;
        PartPictures pictures;
    };
    ShownState Shown() const;
    // Ends a change that could not be shown: everything as `shown`, announced.
    void TakeBack(const ShownState& shown);
    // Makes `change` to the portrait and composes it. A change that cannot be composed (the base
    // unreadable, or an exception, which passes on) is taken back whole, as the canvas still shows
    // the state before it. Closed, the change is made and nothing composed.
    void ComposeChange(const std::function<void()>& change);

    // LoadPartImages with `shownBefore`; a failure is announced. False when it failed.
    bool LoadChangedParts(const PartTable* shownBefore);

    // Records the portrait shown as a history step. Nothing when closed.
    void RecordHistoryStep();

    void FitWindow(int canvasWidth, int canvasHeight);
    void SwitchFigurePosition(bool wide);

    PortraitState& portrait_;
    DocumentState& document_;
    WindowState& windows_;
    HistoryRing& history_;
    FigurePositionSwitch& figure_;
    bool open_ = false;
    platform::DataControl parts_{common::PartsSchema()};
    PartPictures pictures_;
    BaseCanvas base_;       // the blank base the portrait is composed on
    PreparedLayers layers_; // the parts' layers as the last composition turned and resized them
};

} // namespace frame
