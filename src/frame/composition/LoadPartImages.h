#pragma once

#include "frame/composition/PartPictures.h"
#include "frame/state/DocumentState.h"
#include "frame/state/FigurePositionSwitch.h"
#include "frame/state/PortraitState.h"

#include <optional>

namespace platform {
class DataControl;
}

namespace frame {

// Loads the part pictures of every category that holds a part into `pictures` and brings the
// records into line with the parts database that `parts` is open on: a new layout
// (`doc.NewLayout` set, cleared here) takes every part's geometry from its rows; otherwise the
// records keep theirs (a record without a size takes its row's place and size) and the
// one-third records, the background rule, the figure position, the face-adjustment state and
// the option part's preview geometry are derived from them.
// The user image comes from "Photo.mdb" in the program folder; `parts` names its own database
// again afterwards, whatever happened there, and is open on it unless that opening failed
// (thrown, with the control closed). A part no longer in its database (or a user
// image whose database cannot be read) is dropped: its FileNo becomes 0.
//
// While an undo or redo is applied, `shownBefore` is the full-size table of the state shown
// before it: categories whose part, size change, angle and variant are the same there keep
// their pictures and records, and the figure position is not taken from the records.
// A background or speech balloon loaded makes the display position apply (`figure`).
//
// Returns no error or the first imaging error (the other categories are still loaded); errors
// of the parts database are thrown as platform::DataError.
platform::ImagingError LoadPartImages(PortraitState& state, DocumentState& doc, PartPictures& pictures,
                                      platform::DataControl& parts, FigurePositionSwitch& figure,
                                      const PartTable* shownBefore = nullptr);

// The parts that a command kept, with their pictures as they were, but gave another colour variant
// (the erase of the contour gives hairstyle, ears and fringe their first colour again), as a
// table to pass LoadPartImages for the state shown before: the records of `now`, those parts' as
// `shownBefore` holds them, so that it loads exactly their pictures again at their new variant,
// as an undo or a reopening loads them. None when there is no such part.
std::optional<PartTable> RecolouredParts(const PartTable& shownBefore, const PartPictureArray& picturesBefore,
                                         const PartTable& now, const PartPictureArray& pictures);

} // namespace frame
