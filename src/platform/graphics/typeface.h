#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QStringView>

#include <array>
#include <memory>
#include <vector>

namespace tessaly {

struct Font;

/// An installed face in one weight and slant, at the one size at which all text is measured and set.
class Typeface {
public:
    /// The size of the em. Most fonts are designed on this grid, so their advances are whole numbers.
    static constexpr int Em = 2048;

    struct Glyph {
        quint32 index = 0; ///< 0 for a character that the font lacks or that cannot be set on its own.
        int advance = 0;
    };

    struct ShapedText {
        QList<QGlyphRun> runs; ///< With the baseline at y = 0.
        double width = 0;
    };

    /// Found once for each face and style, and kept while the application lives.
    static const Typeface& Of(const Font& font);

    explicit Typeface(const Font& font);

    const QFont& AsQFont() const { return font_; }
    const QRawFont& Raw() const { return raw_; }
    double AverageCharWidth() const { return averageCharWidth_; }
    bool IsFixedPitch() const;

    Glyph GlyphOf(QChar character) const
    {
        const auto& row = rows_[character.row()];
        return (row ? *row : LoadRow(character.row()))[character.cell()];
    }

    /// Whether `GlyphOf` alone can set the text. Anything else takes `Shape`, which is far slower.
    bool IsSimple(QStringView text) const;
    ShapedText Shape(QStringView text, double spaceExtra) const;

    double Width(QStringView text) const;

private:
    using Row = std::array<Glyph, 256>;

    QChar StandIn(QChar character) const;
    const Row& LoadRow(uchar row) const;

    QFont font_;
    QRawFont raw_;
    QString faceName_;
    bool lettersArePictures_;
    mutable std::array<std::unique_ptr<Row>, 256> rows_;
    double averageCharWidth_ = 0;
};

} // namespace tessaly
