#pragma once

#include "frame/PublicMod.h"

#include <QObject>

namespace frame {

// Everything one run of Pelmora shares between its windows: the portrait, its history, the
// document, the options and the window places. It is made once in main and handed to every
// window by its constructor; tests make one of their own. Changes to the portrait, the
// document or the history are announced so windows can follow them.
class PelmoraSession : public QObject, public SharedState {
    Q_OBJECT
public:
    explicit PelmoraSession(QObject* parent = nullptr) : QObject(parent) {}

signals:
    void portraitChanged();
    void documentChanged();
    void historyChanged();
};

} // namespace frame
