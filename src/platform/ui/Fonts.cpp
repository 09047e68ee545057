/*
 * Registers a substitute for each of four Japanese font families, then sets the application font
 * to 9 points by the design name, which Qt resolves through the substitution where that family is
 * not installed.
 */
#include "platform/ui/Fonts.h"

#include <QApplication>
#include <QFont>

namespace platform {

void InstallJapaneseFonts() {
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    QApplication::setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
}

} // namespace platform
