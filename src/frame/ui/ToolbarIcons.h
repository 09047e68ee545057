#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace frame {

// A toolbar icon drawn in code: one character on a rounded tile of the given colour.
QIcon GlyphIcon(const QString& glyph, const QColor& tile);

// Draws every icon of the main window's toolbars once and throws them away: the fonts and
// glyphs they need are then at hand when the main window is built.
void PrepareToolbarIcons();

} // namespace frame
