// Takes an identity (name, program folder) and keeps it until killed, printing "held" once it
// holds it and "raised" for each request to come forward; with a third argument "hang" it takes no
// requests at all, as a hung program would. When another process holds it, prints "busy" and the
// message a start is shown, and ends.
#include "platform/system/ProcessIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Holder");
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::currentPath();
    const bool hang = argc > 3 && QByteArray(argv[3]) == "hang";
    platform::ProcessIdentity identity(name, folder);
    if (!identity.Announce()) {
        std::printf("busy\n%s\n", identity.HandOver(1000).toUtf8().constData());
        return 1;
    }
    QObject::connect(&identity, &platform::ProcessIdentity::raiseRequested, [] {
        std::puts("raised");
        std::fflush(stdout);
    });
    std::puts("held");
    std::fflush(stdout);
    if (hang) {
        for (;;) {
            QThread::sleep(60);
        }
    }
    return app.exec();
}
