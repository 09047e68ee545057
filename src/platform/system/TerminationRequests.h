#pragma once

#include <QObject>
#include <functional>

class QSessionManager;
class QSocketNotifier;

namespace platform {

// Turns the requests to end the program that come from outside (SIGTERM at shutdown or from
// a service stop, SIGHUP when the session or terminal goes away, the session manager's
// commit-data request at logout) into one call of `closeProgram` on the main thread, so they
// take the program's normal way out, with its autosave and questions, instead of ending it
// with unsaved work. `closeProgram` closes as the user's Exit would and returns false when
// the program stays open (the user cancelled); the session manager's logout is then cancelled.
//
// A signal handler can only write to a pipe; the read end is watched by the event loop.
// One object per process: it takes the two signals while it lives.
class TerminationRequests : public QObject {
public:
    explicit TerminationRequests(std::function<bool()> closeProgram, QObject* parent = nullptr);
    ~TerminationRequests() override;

private:
    void OnPipeReadable();
    void OnCommitData(QSessionManager& manager);

    std::function<bool()> closeProgram_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace platform
