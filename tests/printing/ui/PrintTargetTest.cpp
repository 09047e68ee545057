#include "printing/ui/PrintTarget.h"
#include "PrintingFixture.h"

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
    const EnvironmentScope environment(
        {{kPrintToPdfVariable, {}},
         {"HOME", home.path()},
         {"XDG_CONFIG_HOME", home.filePath(".config")}}); // no folder names of its own
    for (const bool documents : {false, true}) {
        SCOPED_TRACE(documents ? "with Documents" : "without Documents");
        if (documents) {
            ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
        }
        QPrinter printer;
        PrintTarget target;
        const QString expected =
            QDir(home.path()).filePath(documents ? "Documents/Pelmora-print.pdf" : "Pelmora-print.pdf");
        EXPECT_EQ(target.Choose(printer), expected);
        EXPECT_EQ(printer.outputFileName(), expected);
    }
}

} // namespace
} // namespace printing
