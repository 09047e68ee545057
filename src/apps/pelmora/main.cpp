#include "compose/CompositionInstall.h"
#include "compose/TextStampCommands.h"
#include "frame/DocumentCommands.h"
#include "frame/StartUp.h"
#include "imaging/ImagingInstall.h"
#include "palette/OpenPartsPalette.h"
#include "printing/PrintCommands.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    compose::InstallCompositionHooks();
    compose::InstallTextStampCommands();
    frame::InstallDocumentCommands();
    palette::InstallPaletteCommands();
    printing::InstallPrintCommands();
    imaging::InstallImagingHooks();
    return frame::RunPelmora(app);
}
