/*
 * Changes the portrait, document and history, then emits the matching signals. Each change is
 * finished before its signal, so a directly connected window reads the new state.
 */
#include "frame/SessionModel.h"

#include "frame/History.h"
#include "frame/PortraitDocument.h"

namespace frame {

SessionModel::SessionModel(QObject* parent) : QObject(parent) {
    // Direct, so the undo and redo commands follow within the push or reset itself.
    connect(&History, &HistoryRing::historyChanged, this, &SessionModel::historyChanged,
            Qt::DirectConnection);
}

void SessionModel::StartNewPortrait() {
    Portrait.FigurePosMode = 0;
    Portrait.FigureStepX = 0;
    Portrait.FigureStepY = 0;
    // Only these two categories lose their steps; the other records keep theirs.
    for (const int c : {1, 22}) {
        Portrait.Parts_Big[c].StepX = 0;
        Portrait.Parts_Big[c].StepY = 0;
    }
    Portrait.UserImageCanvas = 0;
    // Stamp slots count from 1, so slot 0 is left alone.
    for (int slot = 1; slot <= kStampCount; ++slot) {
        Portrait.Stamps[slot] = StampRecord{};
    }
    Document.NewLayout = true;
    Document.PortraitFileName.clear();
    emit documentChanged();
    emit portraitChanged();
}

// Both signals go out whatever the outcome, so windows also refresh after a failed read.
PortraitReadResult SessionModel::OpenPortrait(const QString& name) {
    PortraitReadResult loaded = OpenPortraitDocument(Portrait, Document, name);
    emit documentChanged();
    emit portraitChanged();
    return loaded;
}

void SessionModel::SetPortraitFileName(const QString& name) {
    Document.PortraitFileName = name;
    emit documentChanged();
}

// Without a step to restore, nothing is announced.
bool SessionModel::Undo(HistoryUi& ui) {
    if (!UndoPortrait(Portrait, History, ui)) {
        return false;
    }
    emit portraitChanged();
    return true;
}

bool SessionModel::Redo(HistoryUi& ui) {
    if (!RedoPortrait(Portrait, History, ui)) {
        return false;
    }
    emit portraitChanged();
    return true;
}

} // namespace frame
