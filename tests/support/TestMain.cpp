#include <QApplication>
#include <QtGlobal>
#include <gtest/gtest.h>

#include "platform/system/Fonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelmora"));
    platform::InstallJapaneseFonts();
    return RUN_ALL_TESTS();
}
