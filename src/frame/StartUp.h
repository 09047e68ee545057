#pragma once

#include <QApplication>

namespace frame {

// Runs Pelmora from the splash to the end of its main window; returns the exit code.
// The caller has created the application and installed the composition hooks.
int RunPelmora(QApplication& app);

// The whole command-line text after the program name.
QString CommandLineText(const QStringList& arguments);

} // namespace frame
