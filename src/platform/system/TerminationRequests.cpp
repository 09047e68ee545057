/*
 * Turns SIGTERM, SIGHUP and the session manager's logout request into calls of two callbacks. The
 * signal handler only writes a byte to a pipe; the event loop sees the read end become readable
 * and OnPipeReadable runs the callback as ordinary code. The logout request needs no pipe, since
 * Qt delivers it as a signal. The file-wide write end links handler and object, so it is set
 * before the handlers go in and cleared after they come out.
 */
#include "platform/system/TerminationRequests.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};

// The write end of the pipe, for the signal handler, which can reach nothing else.
volatile sig_atomic_t gWriteEnd = -1;

extern "C" void OnTerminationSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // The handler can interrupt code that is about to read errno, so the value is put back after
    // the write.
    if (gWriteEnd >= 0) {
        [[maybe_unused]] const ssize_t written =
            ::write(gWriteEnd, &byte, 1); // a full pipe has a request already
    }
    errno = savedErrno;
}

} // namespace

TerminationRequests::TerminationRequests(std::function<void()> endOnSignal,
                                         std::function<bool()> closeForLogout, QObject* parent)
    : QObject(parent), endOnSignal_(std::move(endOnSignal)), closeForLogout_(std::move(closeForLogout)) {
    // Non-blocking at both ends: a full pipe cannot hang the handler, and the draining loop in
    // OnPipeReadable ends once the pipe is empty.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        return; // the signals keep their default action
    }
    gWriteEnd = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationRequests::OnPipeReadable);
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals) {
        sigaction(signal, &action, nullptr);
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Direct, because the answer has to reach the session manager before the emission returns.
        connect(app, &QGuiApplication::commitDataRequest, this, &TerminationRequests::OnCommitData,
                Qt::DirectConnection);
    }
}

TerminationRequests::~TerminationRequests() {
    if (pipe_[0] < 0) {
        return;
    }
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    for (const int signal : kSignals) {
        sigaction(signal, &action, nullptr);
    }
    gWriteEnd = -1;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void TerminationRequests::OnPipeReadable() {
    char bytes[64];
    bool requested = false;
    // Empties the pipe first, so several signals that arrived together lead to one call.
    while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
        requested = true;
    }
    if (requested) {
        endOnSignal_();
    }
}

void TerminationRequests::OnCommitData(QSessionManager& manager) {
    if (!closeForLogout_()) {
        manager.cancel();
    }
}

} // namespace platform
