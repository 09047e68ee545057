#pragma once

#include "platform/picture/Picture.h"

#include <QString>
#include <gtest/gtest.h>

// Compares a picture with tests/frame/composition/golden/<name>.png: same size, and no channel of
// any pixel further off than `tolerance` (0 where the operations are exact). With the
// environment variable PELMORA_UPDATE_GOLDENS=1 the golden is written anew instead.
::testing::AssertionResult MatchesGolden(const QString& name, const platform::Picture& picture,
                                         int tolerance = 0);
