#include "compose/CompositionInstall.h"
#include "frame/StartUp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    compose::InstallCompositionHooks();
    return frame::RunPelmora(app);
}
