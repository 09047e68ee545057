#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace frame {

// One text stamp; the fields are in the order of a stamp-file line. Truth values are
// 16-bit: -1 true, 0 false.
struct StampRecord {
    QString Text;
    int16_t EffectStyle = 0;
    QString FontName;     // empty stands for the default design font
    int16_t FontSize = 0; // 0 stands for 12
    int16_t FontBold = 0;
    int16_t FontItalic = 0;
    int16_t FontUnderline = 0;
    int16_t FontStrikethrough = 0;
    int32_t Color1 = 0;
    int32_t Color2 = 0;
    int32_t Color3 = 0;
    int16_t DepthX = 0;
    int16_t DepthY = 0;
    int16_t EffectValue = 0;
    int16_t TextWidth = 0;
    int16_t TextHeight = 0;
    int16_t TextLeft = 0;
    int16_t TextTop = 0;
    int16_t Shown = 0; // -1: drawn

    bool operator==(const StampRecord&) const = default;
};

inline constexpr int kStampCount = 5;

// Slots 1..5; slot 0 is never used.
using StampTable = std::array<StampRecord, kStampCount + 1>;

} // namespace frame
