/*
 * Reaches the imaging state through the session, which holds it as a part.
 */
#include "imaging/ImagingState.h"

#include "frame/PelmoraSession.h"

namespace imaging {

ImagingState& Imaging(frame::PelmoraSession& session) {
    return session.Part<ImagingState>();
}

} // namespace imaging
