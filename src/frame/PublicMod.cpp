#include "frame/PublicMod.h"

namespace frame {

SharedState PublicMod;

} // namespace frame
