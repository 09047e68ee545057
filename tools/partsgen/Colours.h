#pragma once

#include <QBrush>
#include <QColor>
#include <QPointF>
#include <QRectF>

namespace partsgen {

// Skin and hair are drawn in one warm tone each, which the skin-tone and hair-colour variants
// visibly change; every skin part takes the same gradient so that neighbouring parts meet
// without a seam.
inline const QColor kSkin(250, 214, 180);
inline const QColor kSkinShade(232, 176, 138);
inline const QColor kSkinLine(128, 76, 50);
inline const QColor kHair(182, 96, 44);
inline const QColor kHairDark(132, 64, 28);
inline const QColor kHairLight(222, 146, 84);
inline const QColor kHairLine(70, 34, 16);
inline const QColor kInk(44, 30, 26);
inline const QColor kWhite(255, 255, 255);

// Centre of the standard face on the 300 x 300 picture.
inline constexpr qreal kFaceX = 150;
inline constexpr qreal kFaceY = 165;

QBrush SkinBrush();
QBrush HairBrush();
QBrush VerticalGradient(qreal top, qreal bottom, const QColor& upper, const QColor& lower);
QBrush RadialGradient(QPointF centre, qreal radius, const QColor& inner, const QColor& outer);

} // namespace partsgen
