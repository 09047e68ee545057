// Takes an identity (name, program folder) and keeps it until killed, printing "held" once it
// holds it and "raised" for each request to come forward; prints "busy" and ends when another
// process holds it.
#include "platform/system/ProcessIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Holder");
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::currentPath();
    platform::ProcessIdentity identity(name, folder);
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
