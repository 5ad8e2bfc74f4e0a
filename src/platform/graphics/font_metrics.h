#pragma once

#include <QSize>
#include <QStringView>

namespace tessaly {

struct Font;
class Typeface;

/// Measures text in the units of the font's height. The figures come from the font's design, without
/// hinting or kerning, so they hold on every device. Cheap to copy; valid while the application lives.
class FontMetrics {
public:
    explicit FontMetrics(const Font& font);

    /// The height of a line: ascent plus descent, at least 1.
    int Height() const { return height_; }
    int Ascent() const { return height_ - descent_; }
    int Descent() const { return descent_; }
    int ExternalLeading() const;
    int AverageCharWidth() const;

    /// Whether the font that was actually matched has one width for all characters.
    bool IsFixedPitch() const;

    /// The exact width of one line. Tabs and other control characters are as wide as a space.
    double Width(QStringView text) const;

    /// The rounded width and the height of one line.
    QSize Extent(QStringView text) const;

    /// The room that the text takes when it is wrapped between words at `width`, with line breaks obeyed,
    /// a tab stop every eight average characters and the external leading. A longer word widens it.
    QSize WrappedExtent(QStringView text, int width) const;

private:
    const Typeface* typeface_;
    double scale_;
    int height_;
    int descent_;
};

} // namespace tessaly
