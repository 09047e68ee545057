#pragma once

#include "frame/composition/PartPictures.h"
#include "frame/state/PortraitState.h"
#include "platform/picture/Picture.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

// Simple drawn parts, one or two per category, as pictures in memory and as fixture databases.

enum class Shape { Rect, Ellipse, Ring };

struct FixturePart {
    int c = 0;
    int fileNo = 0;
    QRect box;     // full-size box, also the standard place
    QSize picture; // full-size picture
    QColor colour;
    Shape shape = Shape::Rect;
    int16_t optionId1 = 0;
};

// Every category but the user image: part 1601 and a recoloured part 1602 (the background's
// 1602 is a ring drawn on top of everything).
std::vector<FixturePart> StandardParts();
const FixturePart& PartOf(const std::vector<FixturePart>& parts, int c, int fileNo = 1601);

// User images 1 (320 x 200, wide), 2 (200 x 320, tall) and 3 (120 x 90).
std::vector<FixturePart> UserImages();

// The mask (black shape on white) and main picture (colour on black) of a part; `divisor`
// 3 gives the one-third pictures.
platform::Picture MaskPicture(const FixturePart& part, int divisor = 1);
platform::Picture MainPicture(const FixturePart& part, int divisor = 1);
QRect ScaledBox(const FixturePart& part, int divisor);

// The blank base of the canvas: white, 300 x 300.
platform::Picture BasePicture();

// Puts the part into the portrait at its standard place, with its pictures as loaded.
void PlacePart(frame::PortraitState& state, frame::PartPictures& pictures, const FixturePart& part);

// A parts database (header row with the base, every part in its rows) and a user-image
// database. Return "" or the reason nothing was written.
QString WritePartsDatabase(const QString& path, const std::vector<FixturePart>& parts);
QString WritePhotoDatabase(const QString& path, const std::vector<FixturePart>& images);
