#pragma once

#include <QString>
#include <cstdint>

namespace frame {

// A text stamp's text and look as they pass in and out of the effect-text dialog: the text, its
// font, the effect style, three colours (red in the low byte), two depths and a further effect
// value.
struct TextEffectValues {
    QString text;
    int style = 0;
    QString fontName;
    double fontSize = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int32_t colorA = 0;
    int32_t colorB = 0;
    int32_t colorC = 0;
    int depthX = 0;
    int depthY = 0;
    int32_t param = 0;

    bool operator==(const TextEffectValues&) const = default;
};

} // namespace frame
