#pragma once

#include <QApplication>

namespace frame {

class PelmoraSession;

// Runs Pelmora from the splash to the end of its main window; returns the exit code.
// The caller has created the application and the session and handed it the hooks.
int RunPelmora(QApplication& app, PelmoraSession& session);

// The whole command-line text after the program name.
QString CommandLineText(const QStringList& arguments);

} // namespace frame
