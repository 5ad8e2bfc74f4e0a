/*
 * Resolves a font to a face that the system offers, then measures and shapes text in it.
 * `Typeface::Of` keeps one object per style, family and face name; size is no part of the key,
 * because all measures refer to one fixed em. Characters that need no neighbours are looked up in
 * rows, one for each high byte. Text with any other character goes through `Shape`, which leaves
 * the work to Qt's layout.
 */
#include "platform/graphics/typeface.h"

#include "platform/graphics/font.h"
#include "platform/graphics/symbol_characters.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <tuple>

namespace tessaly {
namespace {

constexpr const char* SansFace = "Arial";

using TypefaceCache = std::map<std::tuple<bool, bool, FontFamily, QString>, Typeface>;

// Qt's font engines die with the application, so the cache must go before it and not at exit.
TypefaceCache& Cache()
{
    static TypefaceCache* cache = nullptr;
    if (!cache) {
        cache = new TypefaceCache;
        // The exchange leaves null behind, so a use after the clean-up builds a new cache instead
        // of touching the deleted one.
        qAddPostRoutine([] { delete std::exchange(cache, nullptr); });
    }
    return *cache;
}

/// Whether the system knows a closer match for the face than what it offers for any unknown name.
bool HasAlias(const QString& face)
{
    const auto matchOf = [](const QString& name) { return QRawFont::fromFont(QFont(name)).familyName(); };
    return !face.isEmpty() && matchOf(face) != matchOf("No Such Face");
}

/// Check boxes and ticks are commonly printed as plain letters in this face, which few systems have.
bool IsMissingPictureFace(const QString& face)
{
    return face.compare(u"Wingdings", Qt::CaseInsensitive) == 0 && !QFontDatabase::hasFamily(face);
}

/// The face to ask the system for. The stand-ins are the three whose metrics every system reproduces.
QString InstalledFace(const Font& font)
{
    // Plain letters will do here, since `StandIn` turns them into Unicode marks, which this face
    // or Qt's fallback can show.
    if (IsMissingPictureFace(font.faceName))
        return SansFace;

    const auto isOneOf = [&](const QStringList& faces) {
        return faces.contains(font.faceName, Qt::CaseInsensitive);
    };
    const bool serif = isOneOf({"MS Serif", "Tms Rmn", "Roman"});
    const bool fixed = isOneOf({"Fixedsys", "Terminal", "Lucida Console"});
    const bool sans = isOneOf({"MS Sans Serif", "Microsoft Sans Serif", "MS Shell Dlg", "Tahoma", "Helv"});
    if (QFontDatabase::hasFamily(font.faceName) || (!serif && !fixed && !sans && HasAlias(font.faceName)))
        return font.faceName;
    if (serif || font.family == FontFamily::Roman)
        return "Times New Roman";
    return fixed || font.family == FontFamily::Modern ? "Courier New" : SansFace;
}

QFont ReferenceFont(const Font& font)
{
    QFont reference(InstalledFace(font));
    reference.setPixelSize(Typeface::Em);
    reference.setBold(font.bold);
    reference.setItalic(font.italic);
    reference.setHintingPreference(QFont::PreferNoHinting);
    reference.setStyleStrategy(QFont::PreferOutline);
    // Without kerning or hinting, an advance depends on the glyph alone, so a text's width is the
    // sum of its advances.
    reference.setKerning(false);
    return reference;
}

/// Control characters have no shape; they are set as spaces.
QChar Visible(QChar character)
{
    const QChar::Category category = character.category();
    const bool blank = category == QChar::Other_Control || category == QChar::Separator_Line ||
                       category == QChar::Separator_Paragraph;
    return blank ? QChar(u' ') : character;
}

// Whether one glyph can stand for the character whatever is next to it. Marks attach to a
// neighbour, a surrogate is half a character, and scripts not listed here may join or reorder
// their letters.
bool StandsAlone(QChar character)
{
    if (character.unicode() < 0x100 || IsSymbolCharacter(character))
        return true;
    if (character.isMark() || character.isSurrogate() || character.category() == QChar::Other_Format)
        return false;
    constexpr QChar::Script scripts[] = {QChar::Script_Common,   QChar::Script_Latin, QChar::Script_Greek,
                                         QChar::Script_Cyrillic, QChar::Script_Han,   QChar::Script_Hiragana,
                                         QChar::Script_Katakana};
    return std::ranges::count(scripts, character.script()) > 0;
}

/// Fonts disagree on what their own figure averages, so it is taken from the letters of running text.
double AverageWidthIn(const Typeface& typeface)
{
    constexpr int spacesPerMille = 166;
    constexpr int lettersPerMille[] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                       56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};
    // The shares run from a to z and add up to 834. With 166 for the space they make 1000, hence
    // the divisor.
    double sum = spacesPerMille * typeface.GlyphOf(u' ').advance;
    char16_t letter = u'a';
    for (const int share : lettersPerMille)
        sum += share * typeface.GlyphOf(letter++).advance;
    return sum / 1000;
}

} // namespace

const Typeface& Typeface::Of(const Font& font)
{
    // A typeface is built only for a new key. Entries of a `std::map` stay in place as others are
    // added, so the reference holds until the cache goes.
    return Cache().try_emplace({font.bold, font.italic, font.family, font.faceName}, font).first->second;
}

Typeface::Typeface(const Font& font)
    : font_(ReferenceFont(font)),
      raw_(QRawFont::fromFont(font_)),
      faceName_(font.faceName),
      lettersArePictures_(IsMissingPictureFace(faceName_))
{
    // Runs in the body because it looks up glyphs, which takes the finished `raw_` and
    // `lettersArePictures_`.
    averageCharWidth_ = AverageWidthIn(*this);
}

bool Typeface::IsFixedPitch() const
{
    return GlyphOf(u'i').advance == GlyphOf(u'W').advance;
}

/// The character to set for one of the text.
QChar Typeface::StandIn(QChar character) const
{
    const QChar visible = Visible(character);
    // Only the first 256 characters stand for pictures. Those in the symbol row pass unchanged,
    // and `Shape` replaces them if they lack a glyph.
    return lettersArePictures_ && visible.row() == 0 ? SymbolMeaning(faceName_, visible) : visible;
}

const Typeface::Row& Typeface::LoadRow(uchar row) const
{
    Row& glyphs = *(rows_[row] = std::make_unique<Row>());
    for (std::size_t cell = 0; cell < glyphs.size(); ++cell) {
        const QChar character = StandIn(QChar(static_cast<uchar>(cell), row));
        quint32 index = 0;
        int count = 1;
        QPointF advance;
        // A cell that fails any of these tests keeps its default, and index 0 then sends text with
        // that character to `Shape`. Design metrics give the advance in units of the em, free of
        // hinting.
        if (StandsAlone(character) && raw_.glyphIndexesForChars(&character, 1, &index, &count) &&
            index != 0 && raw_.advancesForGlyphIndexes(&index, &advance, 1, QRawFont::UseDesignMetrics))
            glyphs[cell] = {index, qRound(advance.x())};
    }
    return glyphs;
}

bool Typeface::IsSimple(QStringView text) const
{
    return std::ranges::all_of(text, [this](QChar character) { return GlyphOf(character).index != 0; });
}

Typeface::ShapedText Typeface::Shape(QStringView text, double spaceExtra) const
{
    QFont font = font_;
    QString characters = text.toString();
    for (QChar& character : characters) {
        // One symbol without a glyph moves the whole text to the sans face, because the layout is
        // given a single font.
        const bool lacking = IsSymbolCharacter(character) && GlyphOf(character).index == 0;
        character = lacking ? SymbolMeaning(faceName_, character) : StandIn(character);
        // Qt borrows no glyphs from other fonts for a symbol font.
        if (lacking)
            font.setFamily(SansFace);
    }

    font.setWordSpacing(spaceExtra);
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    // Trailing spaces count, as they do when `Width` adds up advances.
    option.setFlags(QTextOption::IncludeTrailingSpaces);

    QTextLayout layout(characters, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Asking for as many columns as there are characters keeps the whole text on this one line.
    line.setNumColumns(static_cast<int>(characters.size()));
    // Moving the line up by its ascent puts the baseline at 0, so the glyph runs are relative to
    // the text's origin.
    line.setPosition({0, -line.ascent()});
    layout.endLayout();
    return {layout.glyphRuns(), line.horizontalAdvance()};
}

double Typeface::Width(QStringView text) const
{
    qint64 width = 0;
    for (const QChar character : text) {
        const Glyph glyph = GlyphOf(character);
        // The sum so far is dropped, because shaping can change the neighbours too, and the whole
        // text is measured anew.
        if (glyph.index == 0)
            return Shape(text, 0).width;
        width += glyph.advance;
    }
    return static_cast<double>(width);
}

} // namespace tessaly
