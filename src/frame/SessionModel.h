#pragma once

#include "frame/FileIOState.h"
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
    explicit SessionModel(QObject* parent = nullptr) : QObject(parent) {}

    FileIOState FileIO;

signals:
    void portraitChanged();
    void documentChanged();
    void historyChanged();
    // A history step has put stored face-adjustment and figure values back; the windows that
    // show them take them up again, so their next release does not apply stale values.
    void portraitRestored();
};

} // namespace frame
