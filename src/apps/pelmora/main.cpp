#include "PelmoraWindows.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/StartUp.h"
#include "platform/picture/RowBands.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::KeepThreadsForTheRun();
    frame::PelmoraSession session;
    PelmoraWindows windows(session);
    session.SetHooks(windows, windows, windows);
    return frame::RunPelmora(app, session);
}
