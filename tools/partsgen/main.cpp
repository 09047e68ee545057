#include "ShippedFiles.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

// Writes the shipped parts database and data files into the folder named on the command line.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: partsgen <program folder>\n");
        return 2;
    }
    QDir().mkpath(args[1]);
    const QString error = partsgen::WriteShippedFiles(args[1]);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "partsgen: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
