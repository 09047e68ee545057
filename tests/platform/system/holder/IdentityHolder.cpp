// Takes an identity and keeps it until killed, printing "held" once it holds it;
// prints "busy" and ends when another process holds it.
#include "platform/system/ProcessIdentity.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Holder");
    platform::ProcessIdentity identity(name);
    if (!identity.Announce()) {
        std::puts("busy");
        return 1;
    }
    QObject::connect(&identity, &platform::ProcessIdentity::raiseRequested, [] {
        std::puts("raised");
        std::fflush(stdout);
    });
    std::puts("held");
    std::fflush(stdout);
    return app.exec();
}
