/*
 * Builds the gradient brushes for the drawings. Their coordinates belong to the picture and not to
 * the shape being filled, so shapes sharing a brush match in colour where they touch.
 */
#include "Colours.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace partsgen {

QBrush SkinBrush() {
    // The light spot lies at (138, 145), up and to the left of the face centre.
    return RadialGradient(QPointF(kFaceX - 12, kFaceY - 20), 135, QColor(254, 226, 198), kSkinShade);
}

QBrush HairBrush() {
    return VerticalGradient(40, 300, kHair, kHairDark);
}

QBrush VerticalGradient(qreal top, qreal bottom, const QColor& upper, const QColor& lower) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, upper);
    gradient.setColorAt(1, lower);
    return QBrush(gradient);
}

QBrush RadialGradient(QPointF centre, qreal radius, const QColor& inner, const QColor& outer) {
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, inner);
    gradient.setColorAt(1, outer);
    return QBrush(gradient);
}

} // namespace partsgen
