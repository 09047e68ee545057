/*
 * Hands out the one imaging state that the session holds.
 */
#include "imaging/ui/ImagingState.h"

#include "frame/ui/PelmoraSession.h"

namespace imaging {

ImagingState& Imaging(frame::PelmoraSession& session) {
    return session.Part<ImagingState>();
}

} // namespace imaging
