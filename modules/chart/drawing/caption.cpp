#include "drawing/caption.h"

#include "objects/node.h"
#include "platform/graphics/font_metrics.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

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

    QString fitting;
    for (QTextBoundaryFinder end(QTextBoundaryFinder::Grapheme, text); end.toNextBoundary() > 0;) {
        const QString longer = text.left(end.position()).trimmed() + ellipsis;
        if (metrics.Width(longer) > width)
            break;
        fitting = longer;
    }
    return Saying(fitting);
}

std::optional<std::pair<Caption, Caption>> Caption::InTwoLines() const
{
    std::optional<std::pair<Caption, Caption>> best;
    double narrowest = std::numeric_limits<double>::max();
    for (qsizetype blank = text.indexOf(u' '); blank > 0; blank = text.indexOf(u' ', blank + 1)) {
        const std::pair lines(Saying(text.left(blank)), Saying(text.mid(blank + 1)));
        const double width = std::max(lines.first.Width(), lines.second.Width());
        if (width >= narrowest)
            break;
        narrowest = width;
        best = lines;
    }
    return best;
}

QString OmissionNote(int count)
{
    return ellipsis + QString(" +%1").arg(count);
}

} // namespace tessaly::chart
