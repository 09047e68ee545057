#pragma once

#include "platform/system/CommandLine.h"

#include <QApplication>

namespace frame {

class PelmoraSession;

// Runs Pelmora from the splash to the end of its main window, on the portrait named on the
// command line (none for no name); returns the exit code. A name that cannot be named is
// reported, and the run goes on as without one. The caller has made the application
// (platform::OpenApplication, which names it) and the session and handed it the hooks.
int RunPelmora(QApplication& app, PelmoraSession& session, const platform::CommandLine& line);

} // namespace frame
