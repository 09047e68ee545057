/*
 * Starts the test program with a QApplication, Japanese fonts and the Qt dialog service, then runs
 * the tests.
 */
#include <QApplication>
#include <QtGlobal>
#include <gtest/gtest.h>

#include "platform/ui/Fonts.h"
#include "platform/ui/QtDialogService.h"

int main(int argc, char** argv) {
    // QApplication reads this when built, so it is set first; a platform already chosen wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    platform::InstallJapaneseFonts();
    platform::SetDialogService(std::make_unique<platform::QtDialogService>());
    return RUN_ALL_TESTS();
}
