#pragma once

#include <QString>

namespace platform {

// The version of both programs, as their about boxes and --version show it.
QString ProgramVersion();

} // namespace platform
