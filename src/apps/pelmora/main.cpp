#include "compose/CompositionInstall.h"
#include "compose/TextStampCommands.h"
#include "compose/ToolWindowCommands.h"
#include "frame/ui/DocumentCommands.h"
#include "frame/ui/PelmoraSession.h"
#include "frame/ui/StartUp.h"
#include "imaging/ImagingInstall.h"
#include "palette/OpenPartsPalette.h"
#include "palette/Photo2.h"
#include "printing/PrintCommands.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::PelmoraSession session;
    compose::InstallCompositionHooks(session);
    compose::InstallTextStampCommands(session);
    compose::InstallToolWindowCommands(session);
    frame::InstallDocumentCommands(session);
    palette::InstallPaletteCommands(session);
    palette::InstallUserImageCommand(session);
    printing::InstallPrintCommands(session);
    imaging::InstallImagingHooks(session);
    return frame::RunPelmora(app, session);
}
