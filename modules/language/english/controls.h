/*
 * English wording for controls that pick entries from a list, for the font dialog and for the help
 * viewer, held as one constant table of Text identifiers and strings.
 */
#pragma once

#include "engine/support/texts/controls.h"
#include "wording.h"

namespace tessaly::english {

// An ampersand marks the letter after it as the access key. The font labels use F, S, B, I, U, K
// and C once each; "Stri&ke out" marks its k because "&Size in points" has the S. In BadFontSize
// only the upper limit is filled in: 72 gives "from 1 to 72", while the 1 is fixed text.
inline constexpr Wording controls[] = {
    {Text::SelectEntryTip, "Add the selected entry"},
    {Text::SelectAllEntriesTip, "Add all entries"},
    {Text::RemoveEntryTip, "Remove the selected entry"},
    {Text::RemoveAllEntriesTip, "Remove all entries"},

    {Text::FileNotWritable, "%1 cannot be written. Choose another name or another folder."},

    {Text::FontDialogCaption, "Font"},
    {Text::FontFaceLabel, "&Font"},
    {Text::FontSizeLabel, "&Size in points"},
    {Text::BoldFontChoice, "&Bold"},
    {Text::ItalicFontChoice, "&Italic"},
    {Text::UnderlineFontChoice, "&Underline"},
    {Text::StrikeOutFontChoice, "Stri&ke out"},
    {Text::FontColorButton, "&Colour..."},
    {Text::FontColorCaption, "Text Colour"},
    {Text::FontSampleLetters, "AaBbYyZz 0123"},
    {Text::BadFontSize, "The size must be a number of points from 1 to %1."},

    {Text::HelpViewerCaption, "Tessaly Help"},
    {Text::HelpBackButton, "&Back"},
    {Text::HelpForwardButton, "&Forward"},
    {Text::HelpIndexButton, "&Index"},
    {Text::HelpPageMissingTitle, "Page not found"},
    {Text::HelpPageMissing, "The help page %1 is missing. Installing the program again restores it."},
};

} // namespace tessaly::english
