/*
 * Scales the matched typeface's design figures to the font's em size. Widths stay unrounded until
 * a result is handed out, so rounding errors don't add up. For wrapped text, each paragraph adds
 * its lines to one running total.
 */
#include "platform/graphics/font_metrics.h"

#include "platform/graphics/font.h"
#include "platform/graphics/typeface.h"

#include <QString>
#include <QStringTokenizer>

#include <algorithm>
#include <cmath>

namespace tessaly {
namespace {

int Rounded(double length)
{
    // Keeps a huge length within an int.
    constexpr double limit = 1 << 30;
    return qRound(std::min(length, limit));
}

struct WrappedText {
    double width = 0;
    int lines = 0;
};

/// Adds the lines that one paragraph wraps into.
void Wrap(const FontMetrics& metrics, QStringView paragraph, int width, WrappedText& wrapped)
{
    // At least 8, as positions are divided by it.
    const double tabStep = 8 * std::max(metrics.AverageCharWidth(), 1);
    const auto isBlank = [](QChar character) { return character == u' ' || character == u'\t'; };
    double x = 0;
    bool lineHasWord = false;
    ++wrapped.lines;
    for (auto at = paragraph.begin(); at != paragraph.end();) {
        // A tab moves on even from a stop: with stops every 40, both 40 and 45 go to 80.
        for (; at != paragraph.end() && isBlank(*at); ++at)
            x = *at == u'\t' ? (std::floor(x / tabStep) + 1) * tabStep : x + metrics.Width(u" ");
        const auto wordEnd = std::find_if(at, paragraph.end(), isBlank);
        const double word = metrics.Width({at, wordEnd});
        // The blanks before a word that moves down are dropped. A paragraph's first word never
        // moves, so one longer than the width juts out.
        if (lineHasWord && Rounded(x + word) > width) {
            // Trailing blanks beyond the width neither open a line nor widen the text.
            if (at == wordEnd)
                break;
            ++wrapped.lines;
            x = 0;
        }
        x += word;
        wrapped.width = std::max(wrapped.width, x);
        lineHasWord = true;
        at = wordEnd;
    }
}

} // namespace

FontMetrics::FontMetrics(const Font& font)
    : typeface_(&Typeface::Of(font)),
      scale_(static_cast<double>(font.EmSize()) / Typeface::Em),
      height_(std::max(Rounded((typeface_->Raw().ascent() + typeface_->Raw().descent()) * scale_), 1)),
      descent_(Rounded(typeface_->Raw().descent() * scale_))
{
}

int FontMetrics::ExternalLeading() const
{
    return std::max(Rounded(typeface_->Raw().leading() * scale_), 0);
}

int FontMetrics::AverageCharWidth() const
{
    return Rounded(typeface_->AverageCharWidth() * scale_);
}

bool FontMetrics::IsFixedPitch() const
{
    return typeface_->IsFixedPitch();
}

double FontMetrics::Width(QStringView text) const
{
    return typeface_->Width(text) * scale_;
}

QSize FontMetrics::Extent(QStringView text) const
{
    return {Rounded(Width(text)), height_};
}

QSize FontMetrics::WrappedExtent(QStringView text, int width) const
{
    // Replacing the pair first keeps it from counting as two breaks.
    const QString lines = text.toString().replace("\r\n", "\n").replace(u'\r', u'\n');
    WrappedText wrapped;
    for (const QStringView paragraph : qTokenize(lines, u'\n'))
        Wrap(*this, paragraph, width, wrapped);
    return {Rounded(wrapped.width),
            Rounded(static_cast<double>(wrapped.lines) * (height_ + ExternalLeading()))};
}

} // namespace tessaly
