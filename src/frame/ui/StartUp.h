#pragma once

#include <QApplication>

namespace frame {

class PelmoraSession;

// Runs Pelmora from the splash to the end of its main window, on the portrait named on the
// command line (empty for none); returns the exit code. The caller has made the application
// (platform::OpenApplication, which names it) and the session and handed it the hooks.
int RunPelmora(QApplication& app, PelmoraSession& session, const QString& portrait);

} // namespace frame
