#pragma once

#include <QObject>
#include <functional>

class QSessionManager;
class QSocketNotifier;

namespace platform {

// Takes the requests to end the program that come from outside onto the main thread.
// SIGTERM (shutdown, a service stop) and SIGHUP (the session or terminal went away) come from
// no person, so nobody would answer a question: they call `endOnSignal`, which is to keep the
// work without asking and end the program. The session manager's commit-data request at logout
// comes with a person at the screen: it calls `closeForLogout`, which closes as the user's Exit
// would and returns false when the program stays open (the user cancelled); the logout is then
// cancelled.
//
// A signal handler can only write to a pipe; the read end is watched by the event loop.
// One object per process: it takes the two signals while it lives.
class TerminationRequests : public QObject {
public:
    TerminationRequests(std::function<void()> endOnSignal, std::function<bool()> closeForLogout,
                        QObject* parent = nullptr);
    ~TerminationRequests() override;

private:
    void OnPipeReadable();
    void OnCommitData(QSessionManager& manager);

    std::function<void()> endOnSignal_;
    std::function<bool()> closeForLogout_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace platform
