#include "compose/CompositionInstall.h"
#include "compose/TextStampCommands.h"
#include "frame/StartUp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    compose::InstallCompositionHooks();
    compose::InstallTextStampCommands();
    return frame::RunPelmora(app);
}
