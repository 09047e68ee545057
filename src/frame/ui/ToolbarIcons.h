#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QString>

namespace frame {

// A toolbar icon drawn in code: one character on a rounded tile of the given colour.
QIcon GlyphIcon(const QString& glyph, const QColor& tile);

// The icons of the main window's toolbars, drawn while the splash shows (Prepare) and taken by
// the main window when it is built, so that neither their drawing nor the fonts it loads comes
// between the splash and the portrait.
class ToolbarIcons {
public:
    // Draws the icon of every button of the main window's toolbars.
    void Prepare();
    // The icon of a glyph on a tile: the one drawn before, or one drawn now.
    QIcon Icon(const QString& glyph, QRgb tile);

private:
    QHash<QString, QIcon> drawn_; // by tile colour and glyph
};

} // namespace frame
