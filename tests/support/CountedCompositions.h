#pragma once

#include "frame/session/SessionModel.h"
#include "platform/data/DataError.h"

#include <QObject>
#include <QString>

// The session's composition opened on a program folder without a parts database, for the
// window tests: every composition the windows ask for begins and is counted, then fails at
// once for want of the blank base, drawing nothing. Declare it after the session.
class CountedCompositions : public QObject {
public:
    CountedCompositions(frame::SessionModel& session, const QString& folder) {
        try {
            session.Composition().Open(folder);
        } catch (const platform::DataError&) {
            // No parts database: the composition is open all the same.
        }
        connect(&session.Composition(), &frame::Composer::compositionStarted, this, [this] { ++count_; });
    }

    int Count() const { return count_; }

private:
    int count_ = 0;
};
