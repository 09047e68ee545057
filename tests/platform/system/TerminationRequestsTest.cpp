#include "platform/system/TerminationRequests.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <csignal>
#include <gtest/gtest.h>

using platform::TerminationRequests;

// The handler only notes the signal; the program's end runs afterwards on the event loop,
// once per signal, and never the close for logout, which may ask the user.
TEST(TerminationRequestsTest, ShutdownSignalsEndTheProgramOnItsEventLoop) {
    int closes = 0;
    int logoutCloses = 0;
    const TerminationRequests requests([&closes] { ++closes; },
                                       [&logoutCloses] {
                                           ++logoutCloses;
                                           return true;
                                       });
    for (const int signal : {SIGTERM, SIGHUP}) {
        const int before = closes;
        ASSERT_EQ(raise(signal), 0);
        EXPECT_EQ(closes, before) << signal;
        const QDeadlineTimer deadline(5000);
        while (closes == before && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        EXPECT_EQ(closes, before + 1) << signal;
    }
    EXPECT_EQ(logoutCloses, 0);
}
