/*
 * Asks Qt for the primary screen's density and for the width of a text in the font that
 * `GetTSFont` sets up.
 */
#include "engine/support/screen.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace tessaly {
namespace {

constexpr int pixelsPerInchWithoutScreen = 96;

} // namespace

int CalcHPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt's density can be fractional; 95.8 becomes 96.
    return screen ? qRound(screen->logicalDotsPerInchX()) : pixelsPerInchWithoutScreen;
}

int CalcVPixelsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : pixelsPerInchWithoutScreen;
}

QFont GetTSFont(bool bold)
{
    QFont font("Verdana", 9, bold ? QFont::Bold : QFont::Normal);
    // Lets Qt choose another sans-serif face where Verdana is not installed.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

int CalcTextWidth(const QString& text)
{
    return QFontMetrics(GetTSFont()).horizontalAdvance(text);
}

} // namespace tessaly
