#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace frame {

// A toolbar icon drawn in code: one character on a rounded tile of the given colour.
QIcon GlyphIcon(const QString& glyph, const QColor& tile);

} // namespace frame
