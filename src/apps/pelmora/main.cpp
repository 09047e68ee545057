#include "compose/CompositionInstall.h"
#include "compose/TextStampCommands.h"
#include "compose/ToolWindowCommands.h"
#include "frame/DocumentCommands.h"
#include "frame/StartUp.h"
#include "imaging/ImagingInstall.h"
#include "palette/OpenPartsPalette.h"
#include "palette/Photo2.h"
#include "printing/PrintCommands.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    compose::InstallCompositionHooks();
    compose::InstallTextStampCommands();
    compose::InstallToolWindowCommands();
    frame::InstallDocumentCommands();
    palette::InstallPaletteCommands();
    palette::InstallUserImageCommand();
    printing::InstallPrintCommands();
    imaging::InstallImagingHooks();
    return frame::RunPelmora(app);
}
