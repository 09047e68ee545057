#include "frame/session/SessionModel.h"

// A window file that defines the tests' way past the session's read-only state for itself. The
// test support library defines it already, so a program that holds both must not link.
namespace frame {

SharedState& ModelStateAccess::State(SessionModel& session) {
    return session.state_;
}

} // namespace frame

int main() {
    return 0;
}
