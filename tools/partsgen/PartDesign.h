#pragma once

#include "Shape.h"

#include <QSize>
#include <cstdint>
#include <vector>

namespace partsgen {

// Picture sizes of full-size part pictures: the face, the tall figure and the wide canvas.
inline const QSize kFaceCanvas(300, 300);
inline const QSize kTallCanvas(300, 395);
inline const QSize kWideCanvas(575, 395);

// One shipped part before it is turned into table rows.
struct PartDesign {
    int16_t fileNo = 0;
    QSize canvas = kFaceCanvas;
    Drawing drawing;   // the part itself; its extent becomes the row's box
    Drawing companion; // drawn into the same pictures outside the box: the other half of a pair
    // The left partner of a pair: its boxes are its right part's (the companion's) moved left
    // by the pair offsets, so that the partner a composition cuts from the right part's
    // pictures is the partner this part's own rows give.
    bool leftPartner = false;
    int16_t optionId1 = 0;
};

struct CategoryDesigns {
    int category = 0;
    std::vector<PartDesign> parts; // in FileNo order
};

} // namespace partsgen
