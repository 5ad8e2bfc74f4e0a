#pragma once

#include "engine/printing/gdi_object_cache.h"

#include <map>
#include <utility>
#include <vector>

namespace tessaly {

class tsBand;
class tsSection;

/// Where the next band goes, in pixels from the top-left corner of the print area.
struct PrintPosition {
    /// The row to which an eject moves on, so that nothing more fits.
    static constexpr int beyondThePage = 9'999'999;

    int nXPosition = 0;
    int nYPosition = 0;
};

/// A band that was printed where it stood as none of the pages foreseen had room for it: the first page after
/// those that has room for it, or 0 for none as far again ahead, the last page foreseen, and where the head
/// of the page ended that it was printed on.
struct ForcedBand {
    int roomAt = 0;
    int lastForeseen = 0;
    int headBottom = 0;
};

/// What a report and its sections share while pages are laid out. Each pass through the report starts with a
/// new one.
struct PrintState : PrintPosition {
    // The sections

    tsSection* oPrintSection = nullptr;
    std::vector<tsSection*> aSectionStack; ///< Those still to print; the next one is the last.
    bool lSectionDone = false;             ///< The next page begins with the next section.
    bool lEOF = false;                     ///< The last row of the report has been printed.
    bool lEndReached = false;              ///< The last page has been produced.

    // The page setup, of the last section that brought its own

    const tsSection* paperOwner = nullptr;
    bool paperPending = false; ///< The device has yet to hear of its paper.
    tsBand* oBkgndBand = nullptr;
    tsBand* oHeaderBand = nullptr;
    tsBand* oFooterBand = nullptr;

    // The page

    int nPageNo = 1;
    bool draw = true;
    /// Nothing of the rows is on the page yet: it holds at most its page header and group headers.
    bool pageIsBare = true;
    /// How many pages ahead a band that has no room on a page of headers alone looks for one with room.
    static constexpr int pagesForeseen = 10;
    /// The last band that did not fit below the headers of a bare page, and the page that it waits for.
    struct {
        const tsBand* band = nullptr;
        int page = 0;
        int until = 0;
    } refused;
    /// The bands that were printed where they stood as none of the pages foreseen had room for them.
    std::map<const tsBand*, ForcedBand> forced;
    /// The body below the group headers that have just been printed for it, where room was found for both.
    const tsBand* belowHeaders = nullptr;
    /// The room that the head of each page was foreseen to take, by page number and the bands of the head,
    /// with the count of moves through the rows and the room kept for a band that goes on at which it was.
    struct Foreseen {
        int top = 0;
        int rowMoves = 0;
        int continued = 0;
    };
    std::map<std::pair<int, std::vector<const tsBand*>>, Foreseen> foreseenTops;
    int rowMoves = 0;
    bool textOverflowed = false; ///< A band of this page is continued on the next.
    int headBottom = 0;          ///< Where the page header and the headers repeated below it end.
    GDIObjectCache cache;

    bool IsPageEmpty() const { return pageIsBare && nYPosition == 0; }

    /// Leaves no room above that row.
    void FillPage(int limit)
    {
        nYPosition = limit;
        pageIsBare = false;
    }
};

} // namespace tessaly
