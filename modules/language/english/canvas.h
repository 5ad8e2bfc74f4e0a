/*
 * Pairs the texts of the band commands, their help lines, two expression captions and the paste
 * messages with their English words, as constants that can be read while compiling.
 */
#pragma once

#include "engine/support/texts/canvas.h"
#include "wording.h"

namespace tessaly::english {

// An ampersand marks the next letter as the access key, so `S&kip Band if Empty` answers to K. The
// band commands use E, W, F, K, P, S, V and A, each once; a new or reworded command should keep
// them distinct. Help lines carry no key.
inline constexpr Wording canvas[] = {
    {Text::BandEject, "Force Page &Eject"},
    {Text::BandEjectHelp, "End the page whenever this band is printed"},
    {Text::BandEjectWhen, "Force Eject &When..."},
    {Text::BandEjectWhenHelp, "End the page at this band when a condition holds"},
    {Text::BandFixedSize, "&Fixed Size"},
    {Text::BandFixedSizeHelp, "Print the band at its designed height, whatever its objects need"},
    {Text::BandSkipIfEmpty, "S&kip Band if Empty"},
    {Text::BandSkipIfEmptyHelp, "Leave no room for the band when nothing in it prints"},
    {Text::BandPrintWhen, "&Print When..."},
    {Text::BandPrintWhenHelp, "Print the band only when a condition holds"},
    {Text::BandSetSize, "Set &Size..."},
    {Text::BandSetSizeHelp, "Type the height of the band"},
    {Text::BandOnEveryPage, "Print on E&very Page"},
    {Text::BandOnEveryPageHelp, "Repeat this group header at the top of each page"},
    {Text::BandSelectAll, "Select &All"},
    {Text::BandSelectAllHelp, "Select all objects in this band"},

    {Text::FieldExpressionCaption, "Field Expression"},
    {Text::EjectWhenCaption, "Force Eject When"},

    {Text::PasteCaption, "Paste"},
    {Text::PastedExpressionsFail,
     "These expressions of the pasted objects name what this section does not have, "
     "and the report will not print until they are changed:"},
};

} // namespace tessaly::english
