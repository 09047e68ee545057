#pragma once

#include "frame/state/PortraitState.h"

#include <QString>

namespace compose {

// Whether the portrait in memory differs from its saved document `path` and the stamp file
// beside it: every field of every part record (colour variants, the user image's place and
// the figure position included) and every field of the five stamps. A document or stamp
// file that is missing or cannot be read counts as different, so closing asks rather than
// losing the portrait.
bool PortraitDiffersFromDocument(const frame::PortraitState& state, const QString& path);

} // namespace compose
