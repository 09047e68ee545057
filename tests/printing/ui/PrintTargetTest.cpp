#include "printing/ui/PrintTarget.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace printing {
namespace {

// Where a sheet goes on a machine without a printer: the Documents folder, or the home folder
// when there is none.
TEST(PrintTargetTest, WithoutAPrinterTheSheetGoesToDocumentsOrElseHome) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
        GTEST_SKIP() << "this machine has a printer";
    }
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config"))); // no folder names of its own
    for (const bool documents : {false, true}) {
        SCOPED_TRACE(documents ? "with Documents" : "without Documents");
        if (documents) {
            ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
        }
        QPrinter printer;
        const QString expected =
            QDir(home.path()).filePath(documents ? "Documents/Pelmora-print.pdf" : "Pelmora-print.pdf");
        EXPECT_EQ(ChoosePrintTarget(printer), expected);
        EXPECT_EQ(printer.outputFileName(), expected);
    }
    qputenv("HOME", oldHome);
    oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
}

} // namespace
} // namespace printing
