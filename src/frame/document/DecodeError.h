#pragma once

#include "platform/picture/ImagingError.h"

#include <QString>
#include <cstdint>

namespace frame {

// The message text of an imaging error code (20000 upwards); empty for a code the table
// does not list, such as a cancelled common dialog (32755).
QString DecodeError(int16_t code);

// The text a message box shows for an imaging error, the one routine every caller shows: the
// table's text, or for a code the table does not know, a text of our own naming the code, so no
// box is ever empty.
QString ImagingErrorMessage(platform::ImagingError error);

} // namespace frame
