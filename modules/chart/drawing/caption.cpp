#include "drawing/caption.h"

#include "objects/node.h"
#include "platform/graphics/font_metrics.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>
#include <vector>

namespace tessaly::chart {
namespace {

constexpr QChar ellipsis = u'…';

} // namespace

Caption Caption::Of(const QString& text, const Node& font, double em)
{
    return {text.simplified(),
            {.faceName = font.Get<QString>(Id::FontName),
             .height = qRound(em),
             .bold = font.Get<bool>(Id::FontBold),
             .italic = font.Get<bool>(Id::FontItalic),
             .underline = font.Get<bool>(Id::FontUnderline)},
            font.Get<Color>(Id::FontColor)};
}

double Caption::Width() const
{
    return FontMetrics(font).Width(text);
}

double Caption::Height() const
{
    return FontMetrics(font).Height();
}

Caption Caption::Within(double width) const
{
    constexpr double rounding = 0.01;
    const FontMetrics metrics(font);
    if (metrics.Width(text) <= width + rounding)
        return *this;

    // A longer start is never narrower, so the longest that fits is found in a few measurements, however
    // long the text and however wide the room.
    std::vector<qsizetype> ends;
    for (QTextBoundaryFinder end(QTextBoundaryFinder::Grapheme, text); end.toNextBoundary() > 0;)
        ends.push_back(end.position());
    const auto shortened = [&](qsizetype end) { return text.left(end).trimmed() + ellipsis; };
    const auto tooWide = std::partition_point(
        ends.begin(), ends.end(), [&](qsizetype end) { return metrics.Width(shortened(end)) <= width; });
    return Saying(tooWide == ends.begin() ? QString() : shortened(tooWide[-1]));
}

std::optional<std::pair<Caption, Caption>> Caption::InTwoLines() const
{
    std::vector<qsizetype> blanks;
    for (qsizetype blank = text.indexOf(u' '); blank > 0; blank = text.indexOf(u' ', blank + 1))
        blanks.push_back(blank);
    const auto lines = [&](qsizetype blank) {
        return std::pair(Saying(text.left(blank)), Saying(text.mid(blank + 1)));
    };
    const auto widths = [](const std::pair<Caption, Caption>& pair) {
        return std::pair(pair.first.Width(), pair.second.Width());
    };
    if (blanks.empty())
        return std::nullopt;

    // The first line grows and the second shrinks from blank to blank, so the narrowest pair is at the first
    // blank where the first line is the wider, or just before it. Measuring each would take time that grows
    // with the square of the length.
    const auto firstWider = std::partition_point(blanks.begin(), blanks.end(), [&](qsizetype blank) {
        const auto [first, second] = widths(lines(blank));
        return first < second;
    });
    std::optional<std::pair<Caption, Caption>> best;
    double narrowest = std::numeric_limits<double>::max();
    for (auto at = firstWider == blanks.begin() ? firstWider : firstWider - 1;
         at != blanks.end() && at <= firstWider; ++at) {
        const auto pair = lines(*at);
        const auto [first, second] = widths(pair);
        if (std::max(first, second) < narrowest) {
            narrowest = std::max(first, second);
            best = pair;
        }
    }
    return best;
}

QString OmissionNote(int count)
{
    return ellipsis + QString(" +%1").arg(count);
}

} // namespace tessaly::chart
