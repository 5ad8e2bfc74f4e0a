/*
 * Turns the name of an RTF control word or symbol into the action and default value that the
 * reader works with. A lookup goes first through the table of words that have an effect, then
 * through the names of destinations whose groups are dropped, which share a single entry. Both
 * lists are constant, so the pointers handed out stay valid for the whole run of the program.
 */
#include "engine/drawobjects/rtf/rtf_keywords.h"

#include "engine/drawobjects/text/text_format.h"
#include "platform/graphics/font.h"

#include <algorithm>

namespace tessaly {
namespace {

using enum RtfAction;

constexpr RtfKeyword Fixed(QStringView name, RtfAction action, auto value)
{
    return {name, action, static_cast<int>(value), true};
}

constexpr int UnknownFamily = 96;

// Names stand without the leading backslash. An entry with no third value defaults to 0, so a bare
// `\li` removes the indent, and a bare `\fs` means 24 half-points.
constexpr RtfKeyword RtfKeywordTable[] = {
    Fixed(u"par", Character, '\n'),
    Fixed(u"line", Character, '\n'),
    Fixed(u"tab", Character, '\t'),
    Fixed(u"rquote", Character, '\''),
    Fixed(u"{", Character, '{'),
    Fixed(u"}", Character, '}'),
    Fixed(u"\\", Character, '\\'),
    {u"'", HexByte},
    {u"bin", RawBytes},
    {u"*", SkipGroupIfUnknown},

    {u"plain", Plain},
    {u"b", Bold, 1},
    {u"i", Italic, 1},
    {u"ul", Underline, 1},
    Fixed(u"ulnone", Underline, 0),
    {u"f", FontNumber},
    {u"fs", FontSize, 24},
    {u"cf", ColorIndex, 1},

    {u"pard", PlainParagraph},
    {u"li", LeftIndent},
    {u"ri", RightIndent},
    {u"fi", FirstIndent},
    {u"tx", TabStop},
    Fixed(u"ql", Alignment, ParaAlignment::Left),
    Fixed(u"qc", Alignment, ParaAlignment::Center),
    Fixed(u"qr", Alignment, ParaAlignment::Right),
    Fixed(u"qj", Alignment, ParaAlignment::Justify),

    {u"fonttbl", FontTable},
    Fixed(u"froman", Family, FontFamily::Roman),
    Fixed(u"fswiss", Family, FontFamily::Swiss),
    Fixed(u"fmodern", Family, FontFamily::Modern),
    Fixed(u"fscript", Family, FontFamily::Script),
    Fixed(u"fdecor", Family, FontFamily::Decorative),
    Fixed(u"fnil", Family, UnknownFamily),
    {u"fcharset", CharSet},
    {u"fprq", Pitch},

    {u"colortbl", ColorTable},
    {u"red", Red},
    {u"green", Green},
    {u"blue", Blue},

    {u"deftab", DefaultTab},
    {u"deff", DefaultFont},
};

constexpr QStringView SkippedDestinations[] = {
    u"author",  u"buptim",     u"comment",  u"creatim",  u"doccomm", u"footer",  u"footerf",  u"footerl",
    u"footerr", u"footnote",   u"ftncn",    u"ftnsep",   u"ftnsepc", u"header",  u"headerf",  u"headerl",
    u"headerr", u"info",       u"keywords", u"operator", u"pict",    u"printim", u"private1", u"revtim",
    u"rxe",     u"stylesheet", u"subject",  u"tc",       u"title",   u"txe",     u"xe"};

// Has no name of its own, so a caller can't tell from it which destination was found.
constexpr RtfKeyword SkippedDestination{{}, SkipGroup};

} // namespace

const RtfKeyword* FindRtfKeyword(QStringView name)
{
    // Comparing the sizes first rejects most names cheaply.
    const auto matches = [name](QStringView candidate) {
        return candidate.size() == name.size() && candidate.compare(name, Qt::CaseInsensitive) == 0;
    };
    const auto* keyword = std::ranges::find_if(RtfKeywordTable, matches, &RtfKeyword::name);
    if (keyword != std::end(RtfKeywordTable))
        return keyword;
    return std::ranges::any_of(SkippedDestinations, matches) ? &SkippedDestination : nullptr;
}

} // namespace tessaly
