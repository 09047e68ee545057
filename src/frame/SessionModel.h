#pragma once

#include "frame/Composer.h"
#include "frame/FigurePositionSwitch.h"
#include "frame/FileIOState.h"
#include "frame/PortraitFile.h"
#include "frame/PublicMod.h"

#include <QObject>

namespace frame {

// The model half of one run of Pelmora: the portrait, its undo history, the document, the
// options, the window places, the palette inputs and what the save commands keep between
// commands. It needs no window library, and announces its changes so that windows can
// follow them. PelmoraSession adds the windows, the printer and the commands above it.
class SessionModel : public QObject, public SharedState {
    Q_OBJECT
public:
    explicit SessionModel(QObject* parent = nullptr);

    FileIOState FileIO;
    // Whether the display position applies to the portrait shown.
    FigurePositionSwitch FigurePosition;
    // The composition of the portrait while its window is open.
    Composer Composition{Portrait, Document, Windows, History, FigurePosition};

    // File > New: an untitled portrait whose next part load takes every part's geometry
    // from the database, at the left display position, without text stamps.
    void StartNewPortrait();
    // Reads the portrait document `name` as OpenPortraitDocument does; the error text is for
    // the caller to show.
    PortraitReadResult OpenPortrait(const QString& name);
    // The portrait has been saved under `name`, which is now its document.
    void SetPortraitFileName(const QString& name);
    // Edit > Undo and Redo: the neighbouring history step is restored, then its parts are
    // loaded and it is composed, which the composition announces. False, changing nothing,
    // when there is no such step or the composition is not open.
    bool Undo();
    bool Redo();

    // View > display position `mode` (0 left, 1 centre, 2 right, 3 other): the fixed
    // positions set the figure steps, "other" keeps them for the figure-position window.
    void SetFigurePosition(int mode);
    void SetFigureSteps(int16_t stepX, int16_t stepY);
    // The colour variant chosen for the part of `category`.
    void SetPartVariant(int category, int variant);
    // The face adjustment and the option part's preview go back to none when the
    // composition window closes.
    void ClearFaceAdjustment();
    void ClearOptionPreview();
    // 1 while an exported composition is closed and reopened as an image, else 0.
    void SetExportReopen(int16_t reopen);

private:
    // The history step just restored, with its parts loaded and composed.
    void RecomposeRestored();

signals:
    void portraitChanged();
    void documentChanged();
    // Whether a step back and a step forward are possible, whenever the history sets them.
    void historyChanged(bool canUndo, bool canRedo);
    // A history step has put stored face-adjustment and figure values and the composition
    // window's size back; the windows that show them take them up again, so their next
    // release does not apply stale values.
    void portraitRestored();
};

} // namespace frame
