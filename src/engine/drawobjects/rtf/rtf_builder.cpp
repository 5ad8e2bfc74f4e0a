/*
 * Carries out what the parser finds in rich text and builds up the text, runs, paragraphs, fonts
 * and colours of a document. Formatting and destination live in state_, which is saved and
 * restored with the groups, while document_, the font index and the defaults are shared by all
 * groups. Keywords pass through TranslateKeyword to Apply and mostly just change the state;
 * characters pass through DispatchChar, which sends them to the text, a font name or the colour
 * table. Positions count from 1.
 */
#include "engine/drawobjects/rtf/rtf_builder.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace tessaly {
namespace {

constexpr int DefaultHalfPoints = 22;

// Switches take the low byte of their parameter, and most numbers the low word.
bool AsSwitch(int value)
{
    return (value & 0xFF) != 0;
}

int AsWord(int value)
{
    return value & 0xFFFF;
}

int AsIndent(int value)
{
    // The limit comes before the mask: -5 becomes 0, where the mask alone would give 65531.
    return AsWord(std::max(value, 0));
}

bool FontChanged(const ChrPropEntry& a, const ChrPropEntry& b)
{
    // The position nFirstChar is left out on purpose. With it the current state would differ from
    // the last run at nearly each character, and runs would pile up.
    const auto format = [](const ChrPropEntry& run) {
        return std::tie(run.nFontNumber, run.lBold, run.lItalic, run.lUnderline, run.nSize, run.nColorIndex);
    };
    return format(a) != format(b);
}

} // namespace

bool RtfBuilder::PushState()
{
    if (std::ssize(enclosing_) == deepestRtfNesting)
        return false;
    // The group starts with a copy of the enclosing formatting, and PopState throws its changes
    // away. Text, fonts and colours added inside the group remain.
    enclosing_.push_back(state_);
    return true;
}

bool RtfBuilder::PopState()
{
    if (enclosing_.empty())
        return false;
    state_ = enclosing_.back();
    enclosing_.pop_back();
    return true;
}

void RtfBuilder::TranslateKeyword(const RtfKeyword* keyword, std::optional<int> parameter)
{
    // The mark holds for the next keyword alone. After it an unknown keyword skips the rest of its
    // group; without it an unknown keyword is ignored and the text behind it is kept.
    const bool skipIfUnknown = std::exchange(skipIfUnknown_, false);
    if (!keyword && skipIfUnknown)
        state_.destination = Destination::Skip;
    else if (keyword && !IsSkipping())
        Apply(keyword->action, keyword->ValueFor(parameter));
}

void RtfBuilder::Apply(RtfAction action, int value)
{
    using enum RtfAction;
    ChrPropEntry& run = state_.run;
    ParaPropEntry& paragraph = state_.paragraph;
    switch (action) {
    case Character: DispatchChar(QChar(value)); break;
    case FontTable: state_.destination = Destination::FontTable; break;
    case ColorTable:
        state_.destination = Destination::ColorTable;
        // A new table replaces an earlier one and starts with one entry for the colour keywords to
        // fill. Each semicolon opens another, so a table with two semicolons ends with three
        // entries.
        document_.colors = {Colors::Black};
        break;
    case SkipGroup: state_.destination = Destination::Skip; break;
    case SkipGroupIfUnknown: skipIfUnknown_ = true; break;
    case RawBytes:
    case HexByte: break; // They change how the input is read, which is the parser's business.

    case Plain: ResetRun(); break;
    case Bold: run.lBold = AsSwitch(value); break;
    case Italic: run.lItalic = AsSwitch(value); break;
    case Underline: run.lUnderline = AsSwitch(value); break;
    case FontNumber: run.nFontNumber = AsWord(value); break;
    case FontSize: run.nSize = AsWord(value); break;
    case ColorIndex: run.nColorIndex = AsWord(value); break;

    case PlainParagraph: ResetParagraph(); break;
    case LeftIndent: paragraph.nLeftIndent = AsIndent(value); break;
    case RightIndent: paragraph.nRightIndent = AsIndent(value); break;
    // Kept with its sign, unlike the other indents: -360 lets the first line hang out to the left.
    case FirstIndent: paragraph.nFirstIndent = value; break;
    case Alignment: paragraph.nAlignment = value; break;
    case TabStop: AddTabStop(AsWord(value)); break;

    case Family: DefineCurrentFont().nFamily = value; break;
    case CharSet: DefineCurrentFont().nCharSet = AsWord(value); break;
    case Pitch: DefineCurrentFont().nPitch = AsWord(value); break;
    case Red: SetComponent(&Color::Red, value); break;
    case Green: SetComponent(&Color::Green, value); break;
    case Blue: SetComponent(&Color::Blue, value); break;
    case DefaultTab: defaultTabWidth_ = value; break;
    case DefaultFont: defaultFont_ = value; break;
    }
}

void RtfBuilder::ResetRun()
{
    state_.run = {.nFontNumber = defaultFont_, .nSize = DefaultHalfPoints};
}

/// The default width becomes the first stop, in front of those that the paragraph goes on to set.
void RtfBuilder::ResetParagraph()
{
    state_.paragraph = {.aTabs = {defaultTabWidth_}, .nTabCount = 1, .nFirstChar = Length() + 1};
}

void RtfBuilder::AddTabStop(int twips)
{
    ParaPropEntry& paragraph = state_.paragraph;
    // Further stops are dropped without notice, and the last place of the array stays unused.
    if (paragraph.nTabCount < ParaPropEntry::MaxTabs - 1)
        paragraph.aTabs[static_cast<std::size_t>(paragraph.nTabCount++)] = twips;
}

void RtfBuilder::SetComponent(std::uint8_t Color::*component, int value)
{
    // Colour keywords that come before a colour table have no entry to change and do nothing.
    // Values are cut to one byte, so 256 becomes 0.
    if (!document_.colors.empty())
        document_.colors.back().*component = static_cast<std::uint8_t>(value);
}

FontTableEntry* RtfBuilder::GetCurrentFontTable()
{
    const auto found = fontIndex_.find(state_.run.nFontNumber);
    return found == fontIndex_.end() ? nullptr : &document_.fonts[found->second];
}

FontTableEntry& RtfBuilder::DefineCurrentFont()
{
    // The index holds places, not pointers, because adding a font may move the others. The size
    // before the push is the place the new entry gets; a number seen before leads back to its old
    // entry.
    const auto [found, isNew] = fontIndex_.try_emplace(state_.run.nFontNumber, document_.fonts.size());
    if (isNew)
        document_.fonts.push_back({state_.run.nFontNumber});
    return document_.fonts[found->second];
}

void RtfBuilder::DispatchChar(QChar character)
{
    switch (state_.destination) {
    case Destination::Text: AddTextChar(character); break;
    case Destination::FontTable:
        // A name goes just to a font that DefineCurrentFont has already entered. The semicolon
        // ends the name, and characters beyond MaxFaceName are dropped.
        if (FontTableEntry* font = GetCurrentFontTable();
            font && character != u';' && font->szFaceName.size() < FontTableEntry::MaxFaceName)
            font->szFaceName += character;
        break;
    case Destination::ColorTable:
        if (character == u';')
            document_.colors.emplace_back();
        break;
    case Destination::Skip: break;
    }
}

void RtfBuilder::AddTextChar(QChar character)
{
    // The character is added first, so Length() is its own position: plain "ab" followed by a bold
    // "c" gives runs that start at 1 and 3. A size of 0 opens no new run, except for the very
    // first character.
    document_.text += character;
    if (document_.runs.empty() || (state_.run.nSize > 0 && FontChanged(state_.run, document_.runs.back())))
        document_.runs.emplace_back(state_.run).nFirstChar = Length();
    if (character != u'\n')
        return;

    // Paragraphs are entered when their line end arrives, which belongs to them: "ab" with its
    // line end closes at 3 and the next begins at 4. A text without a line end has no entry, and
    // RTF::Attach then supplies a plain one.
    ParaPropEntry& closed = document_.paragraphs.emplace_back(state_.paragraph);
    closed.nLastChar = Length();
    // A paragraph that set no stops still counts one, whatever the first place holds from before.
    closed.nTabCount = std::max(closed.nTabCount, 1);
    state_.paragraph.nTabCount = 0;
    state_.paragraph.nFirstChar = Length() + 1;
}

} // namespace tessaly
