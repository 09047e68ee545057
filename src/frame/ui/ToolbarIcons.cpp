/*
 * Draws toolbar icons as a glyph on a rounded coloured tile and caches each by colour and glyph,
 * so a repeated request costs only a lookup.
 */
#include "frame/ui/ToolbarIcons.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace frame {

namespace {
constexpr int kIconPixels = 32;
}

QIcon GlyphIcon(const QString& glyph, const QColor& tile) {
    QPixmap pixmap(kIconPixels, kIconPixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(tile.darker(150), 2));
    painter.setBrush(tile);
    painter.drawRoundedRect(QRectF(2, 2, kIconPixels - 4, kIconPixels - 4), 6, 6);
    QFont font = painter.font();
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    // A tile of lightness 151 or more gets dark text, one of 150 or less white.
    painter.setPen(tile.lightness() > 150 ? QColor(40, 40, 40) : Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, glyph);
    // Painting must end before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}

QIcon ToolbarIcons::Icon(const QString& glyph, QRgb tile) {
    // Hex digits hold no space, so the first space ends the colour: 0xff3366cc with "A" gives
    // "ff3366cc A".
    const QString key = QString::number(tile, 16) + QLatin1Char(' ') + glyph;
    const auto found = drawn_.constFind(key);
    if (found != drawn_.constEnd()) {
        return *found;
    }
    return *drawn_.insert(key, GlyphIcon(glyph, QColor::fromRgb(tile)));
}

} // namespace frame
