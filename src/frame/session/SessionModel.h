#pragma once

#include "frame/composition/Composer.h"
#include "frame/composition/EditWindowPlace.h"
#include "frame/composition/FaceAdjustment.h"
#include "frame/composition/FirstPartGeometry.h"
#include "frame/composition/StampEdits.h"
#include "frame/document/OptionsFile.h"
#include "frame/document/PortraitFile.h"
#include "frame/session/ModelStateAccess.h"
#include "frame/state/FigurePositionSwitch.h"
#include "frame/state/FigureStep.h"
#include "frame/state/FileIOState.h"
#include "frame/state/PublicMod.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <vector>

namespace frame {

// The model half of one run of Pelmora: the portrait, its undo history, the document, the
// options, the window places, the palette inputs and what the save commands keep between
// commands. It needs no window library, and announces the changes that windows follow
// (the signals below). PelmoraSession adds the windows, the printer and the commands above it.
class SessionModel : public QObject {
    Q_OBJECT
public:
    explicit SessionModel(QObject* parent = nullptr);

    // What the windows read of the model; they change it only through the commands below.
    const PortraitState& Portrait() const { return state_.Portrait; }
    const HistoryRing& History() const { return state_.History; }
    const DocumentState& Document() const { return state_.Document; }
    const Options& Settings() const { return state_.Settings; }
    const WindowState& Windows() const { return state_.Windows; }
    const DocumentWindows& Documents() const { return state_.Documents; }
    const PaletteInputs& Palette() const { return state_.Palette; }
    const FileTypeTables& FileTypes() const { return state_.FileTypes; }
    const FileIOState& FileIO() const { return fileIO_; }
    // Whether the display position applies to the portrait shown.
    const FigurePositionSwitch& FigurePosition() const { return figure_; }
    // The composition of the portrait while its window is open; what it hands out is read-only.
    Composer& Composition() { return composer_; }
    const Composer& Composition() const { return composer_; }

    // The run starts in the program folder `appPath` on the portrait document `documentName`
    // (empty: untitled), which is not read yet: the options come from the settings file,
    // the option toolbars are shown and the file toolbar hidden, the tool windows open at
    // their default places and the layers in their standard order.
    void StartRun(const QString& appPath, const QString& documentName);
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
    // when there is no such step or the composition is not open; false too when the step's
    // parts cannot be loaded or it cannot be composed (announced by the composition): then
    // the portrait, the window size, the display position, the part pictures and the
    // history's place are put back as they were shown before, and announced as restored.
    bool Undo();
    bool Redo();

    // View > display position `mode` (0 left, 1 centre, 2 right, 3 other): the fixed
    // positions set the figure steps, "other" keeps them for the figure-position window,
    // which also chooses "other" when it moves the figure.
    void SetFigurePosition(int mode);
    // The text of the stamp of `slot` (1..kStampCount), as the text-stamp window's box holds it;
    // a stamp without text is not drawn.
    void SetStampText(int slot, const QString& text);
    // The text-stamp window edits `slot` (0 while it closes); 1 again once it is gone.
    void SetEditedStamp(int slot);
    // 1 while an exported composition is closed and reopened as an image, else 0.
    void SetExportReopen(int16_t reopen);

    // The composition window has loaded, on a screen of fewer than 9 bits a pixel or not:
    // the file-type tables are filled, no part is drawn yet, nothing is being exported, a
    // new layout keeps only the part numbers (the face categories take the default-face
    // option's part) with the figure at its place, the composition takes the document's
    // name and the undo history starts afresh.
    void CompositionWindowLoaded(bool lowColorDisplay);
    // The composition window has closed: the face adjustment and the option part's preview
    // go back to none.
    void CompositionWindowClosed();

    // The window bookkeeping and the save commands' choices below are read by the commands
    // when they run and shown by no window.

    // Whether the screen shows fewer than 9 bits a pixel, as a loading document window found it.
    void SetLowColorDisplay(bool lowColorDisplay);
    // What the print window prints: 1 the composition, 2 the active image window.
    void SetPrintSource(int16_t source);
    // The main window has begun to close, or has stayed open after all.
    void SetAppClosing(bool closing);
    // Option toolbar 1, option toolbar 2 or the file toolbar (0, 1, 2) shown or hidden.
    void SetToolbarVisible(int toolbar, bool visible);
    // Where the text-stamp and the figure-position windows closed, in twips.
    void SetCharacterWindowPlace(int16_t left, int16_t top);
    void SetPositionWindowPlace(int16_t left, int16_t top);
    // The parts palette is to open on category `c` (1..22): its rows per part, its database
    // and paging from the start.
    void ChoosePaletteCategory(int c);
    // The parts palette has opened; it has closed at (left, top) in twips.
    void PaletteOpened();
    void PaletteClosed(int16_t left, int16_t top);
    // Save As chose the file type in table slot `typeSlot` and the file `path`.
    void SetSaveAsTarget(int16_t typeSlot, const QString& path);
    // The save-options dialog's choices for Save As, and its multipage choice for a format
    // conversion.
    void SetSaveOptions(int16_t typeSlot, bool multipage);
    void SetConvertMultipage(bool multipage);

    // The commands below change the model for the windows; a window hands them no part of it.
    // A command whose composition fails is taken back whole, as a failed undo is: the canvas
    // still shows the portrait from before it.

    // Saves the portrait as the document `name` with its stamp file. Outside the free figure
    // position the portrait drops the figure steps of its background and balloon records
    // first, as the document keeps them, so that it reads as unchanged against what was written.
    platform::FileResult SavePortrait(const QString& name);
    // The current document (the autosave while untitled) that an opening found missing is
    // written, as SavePortrait writes it, once its first part load has given the parts their
    // places; a document that has its file is left alone.
    platform::FileResult WriteNewDocument();
    // The composition window goes under the main window `main`: the place is kept, and the
    // first image window opens there too.
    EditWindowPlace PlaceCompositionWindow(const MainWindowGeometry& main);
    // The user image one place down (or up) in the drawing order, composed.
    void MoveUserLayer(bool up);
    // The parts palette's skin tone or hair colour: the part of `category` takes the colour
    // variant `variant` and is drawn in it, composed. Without a part of it, or with the part
    // in that colour already, the record only takes the variant and nothing is composed.
    void ChoosePartColor(int category, int variant);
    // The parts palette's erase button on category `category`: its part is removed (for eyes
    // and eyebrows the `side` of PairSide or both), composed.
    void ErasePart(int category, int side);
    // View > a fixed display position `mode` (0 left, 1 centre, 2 right): chosen as
    // SetFigurePosition does, and the portrait composed.
    void ChooseFixedFigurePosition(int mode);
    // The figure-position window moved the figure to `step` on `axis`: the free display
    // position is chosen, announced, and the portrait composed. False, with nothing changed,
    // when the figure is at that step already.
    bool MoveFigure(FigureAxis axis, int step);
    // The options dialog's OK: the choices become the options and are written to the settings
    // file, as StoreOptions does; the options change even when the file cannot be written.
    platform::FileResult StoreOptions(const OptionChoices& choices);
    // The canvas's mouse edits of the part of `category`, composed: moved to where its floating
    // piece was dropped (`floatPos` in display units over `displayScale`, as CommitMove takes
    // it), resized to the band `band` in canvas pixels (CommitResize), put back at its
    // standard place or size.
    void MovePart(int category, QPointF floatPos, QPointF displayScale);
    void ResizePart(int category, const QRectF& band);
    void RestorePartPlace(int category);
    void RestorePartSize(int category);
    // The canvas popup's deletion: the parts of `categories` removed in order, composed.
    void DeleteParts(const std::vector<int>& categories);
    // The face-adjustment window's sliders are applied to the portrait, composed.
    void AdjustFace(const FaceSliders& sliders);
    // The text-stamp window's commands on the stamp of `slot`. A command that makes a step of
    // the history lays the stamps out on the canvas first, as a composition does (neither while
    // the composition is closed); the window draws them then.
    // The stamp takes the text and look that the effect-text dialog holds, confirmed or not (as
    // TakeStampLook); a confirmed look of a drawn stamp is a step.
    void StyleStamp(int slot, const TextEffectValues& look, bool confirmed);
    // ＯＫ: the stamp is drawn from now on, or emptied when it has no text; a step.
    void ShowStamp(int slot);
    // 消去: the stamp is emptied; a step.
    void EraseStamp(int slot);
    // One step of an arrow held on the stamp, as StepStamp takes it on the canvas; false, with
    // nothing changed, at the canvas's edge or while the stamp is not drawn.
    bool StepStamp(int slot, StampArrow arrow);
    // The arrow held on the stamp is released, or its steps have ended: the place of a drawn
    // stamp is a step.
    void EndStampSteps(int slot);
    // The parts palette opened on `category` at the first of its rows `rows`: where the
    // portrait has no part of it, the one-third records take the first part's geometry, as
    // TakeFirstPartGeometry does, for the overlay thumbnails.
    void TakeFirstPartGeometry(platform::Recordset& rows, int category);

private:
    // The tests' way past the read-only state (ModelStateAccess.h).
    friend struct ModelStateAccess;

    using Restore = bool (*)(PortraitState&, WindowState&, FigurePositionSwitch&, HistoryRing&);
    // Undo or Redo by `restore`; the one place where such a step ends, whatever happens in it.
    bool Replay(Restore restore);
    // Ends a step that could not be shown: the history's place and everything else as `shown`,
    // announced.
    void TakeBack(const Composer::ShownState& shown);
    // A change of the text stamps ends as a step: the stamps laid out, the portrait recorded.
    void RecordStampStep();

    SharedState state_;
    FileIOState fileIO_;
    FigurePositionSwitch figure_;
    Composer composer_{state_.Portrait, state_.Document, state_.Windows, state_.History, figure_};

signals:
    // The composition has taken the document name `name` (empty: untitled): when its window
    // loads on the document, and when Save As names the portrait. New and Open name the
    // next composition, which takes the name when its window loads.
    void compositionNamed(const QString& name);
    // The display position `mode` has been chosen.
    void figurePositionChosen(int mode);
    // The display position applies now, with `mode` the chosen one; it no longer applies; it no
    // longer applies and the figure is back at the left (FigurePositionSwitch).
    void figurePositionApplied(int mode);
    void figurePositionWithdrawn();
    void figurePositionDropped();
    // Whether a step back and a step forward are possible, whenever the history sets them.
    void historyChanged(bool canUndo, bool canRedo);
    // A history step, or the take-back of a step or command that could not be shown, has put
    // stored face-adjustment and figure values and the composition window's size back; the
    // windows that show them take them up again, so their next release does not apply stale
    // values.
    void portraitRestored();
};

} // namespace frame
