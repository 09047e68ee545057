#pragma once

namespace platform {

// Maps the Japanese design fonts of the windows onto the IPA fonts and makes the
// proportional Gothic the application's font.
void InstallJapaneseFonts();

} // namespace platform
