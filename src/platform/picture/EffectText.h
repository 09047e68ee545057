#pragma once

#include "platform/picture/Picture.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>

class QPainter;

namespace platform {

// The effect styles of stamped text. Colour A is always the face of the letters; the
// others are the effect's colours; the depths shift the effect; the effect value is the
// outline's thickness in pixels. Any other code draws plain text.
enum TextStyle : int {
    kTextPlain = 0,
    kTextShadow = 1,        // a copy in colour B, shifted by the depths
    kTextBlock = 2,         // solid extrusion in colour B along the depths
    kTextRaised = 3,        // highlight B above left, shade C below right
    kTextInset = 4,         // shade C above left, highlight B below right
    kTextOutline = 5,       // letters ringed in colour B
    kTextOutlineShadow = 6, // ringed in colour B with a shadow in colour C
    kTextHollow = 7,        // only the ring, in colour A
};
inline constexpr int kTextStyleCount = 8;

// Colours travel as 32-bit values with red in the low byte, green next, blue above.
QColor ColorFromRef(int32_t ref);
int32_t RefFromColor(const QColor& colour);

struct TextFontChoice {
    QString name;
    double pointSize = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
};

// The font at the canvas's 96 dots per inch, so sizes in points become pixel sizes.
QFont MakeTextFont(const TextFontChoice& choice);

struct TextEffect {
    int style = kTextPlain;
    int32_t colorA = 0;
    int32_t colorB = 0;
    int32_t colorC = 0;
    int depthX = 0;
    int depthY = 0;
    int param = 0;
};

// Width and height of one line of text in the font, in pixels.
double MeasureTextWidth(const QFont& font, const QString& text);
double MeasureTextHeight(const QFont& font, const QString& text);

// Draws the text with its effect at the top left of the box; nothing outside the box
// changes.
void DrawEffectText(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                    const TextEffect& effect);

// Lays a layer of drawn text (premultiplied, transparent where nothing was drawn) over the
// picture's pixels from their top left, as the screen lays it over the picture; a palette
// picture keeps an honest bit depth. A null layer changes nothing.
void LayTextLayer(Picture& picture, const QImage& layer);

} // namespace platform
