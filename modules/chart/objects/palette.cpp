/*
 * Computes colours without keeping state: series colours from a table and then by formula, shades
 * towards white or black, and a brightness test.
 */
#include "objects/palette.h"

#include <cmath>
#include <iterator>

namespace tessaly::chart {

Color SeriesColor(int index)
{
    constexpr Color chosen[] = {
        {47, 116, 192}, {242, 166, 50},  {63, 155, 90},  {209, 69, 59},   {135, 102, 184}, {64, 184, 196},
        {150, 104, 74}, {230, 130, 180}, {166, 186, 60}, {104, 116, 132}, {30, 66, 120},   {246, 214, 92},
    };
    if (index < std::ssize(chosen))
        return chosen[index];

    // Steps of the golden angle never come back to a hue.
    constexpr double goldenTurn = 0.381966;
    // Number 12, the first beyond the table, makes 4.584 turns and so gets hue 0.584. Alternating
    // light and dark sets neighbours further apart.
    const auto hue = static_cast<float>(std::fmod(index * goldenTurn, 1));
    return Color::FromQColor(QColor::fromHslF(hue, 0.5f, index % 2 == 0 ? 0.68f : 0.4f));
}

Color Shade(Color color, double amount)
{
    const int target = amount > 0 ? 255 : 0;
    const auto move = [&](int part) { return qRound(part + (target - part) * std::abs(amount)); };
    return Color::FromRgb(move(color.Red), move(color.Green), move(color.Blue));
}

bool IsDark(Color color)
{
    // The weights follow how bright the eye finds each part: 47, 116, 192 comes to about 104 and
    // counts as dark.
    return 0.299 * color.Red + 0.587 * color.Green + 0.114 * color.Blue < 150;
}

} // namespace tessaly::chart
