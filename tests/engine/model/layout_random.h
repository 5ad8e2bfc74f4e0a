#pragma once

// Random layouts of the shapes that a user can build in the designer, printed over a table of their own and
// read back from the recorded pages, for the checks of layout_random_checks.cpp.

#include "engine/model/layout_fixture.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <random>
#include <vector>

namespace tessaly::test {

/// A page-header condition, and what it answers on a page for a row.
struct Condition {
    const char* expression;
    bool (*holds)(int page, int row);
};

struct Layout {
    int length = 100;
    int footer = 0;
    int header = 0;
    int headerWhen = 0;
    bool headerFixed = true;
    /// A measured page header that is only as high as its field but on the first page.
    bool headerTitle = false;
    struct Group {
        int header = 0;
        int footer = 0;
        bool everyPage = false;
        /// The header grows by that many lines of text below its field.
        int lines = 0;
        /// The header of a row whose number is even, and the footer after an odd one, end the page.
        bool headerEject = false;
        bool footerEject = false;
    };
    std::vector<Group> groups;
    int body = 20;
    bool bodyFixed = true;
    int bodyWhen = 0;
    /// The body grows by lines of text: as many for every row, or, from a memo, some for each row.
    int lines = 0;
    bool memo = false;
    int colsPerRec = 1;
    int columns = 0;
    bool across = false;
    bool labelFormat = false;
    bool frame = false;
    int post = 0;
    /// The body ends the page after every fourth row.
    bool eject = false;
    /// A child section whose rows print after each run of rows of one key, and the height of its body.
    int child = 0;
    QString keys;

    int Limit() const { return length - footer; }
    int Rows() const { return static_cast<int>(keys.size()); }
    int HeaderHeight(int page) const { return headerTitle && page != 1 ? std::min(header, 20) : header; }
    bool HeaderPrints(int page, int row) const;

    /// The lines of text that the body shows for the row.
    int LinesOf(int row) const;
    /// From the top of the print area to the edge of the sheet: Letter paper, a margin of an inch above.
    static constexpr int sheetBelowTop = 960;
    /// Where a text that grows begins in its band, below the band's tagged field.
    static constexpr int linesTop = 20;
    /// The rows of the child section's table.
    static constexpr int childRows = 2;

    bool ColumnsDown() const { return columns > 0 && !across; }
    /// Whether each band of the rows and their groups moves on down its column by the label's pitch, the
    /// body's height, whatever its own.
    bool Pitched() const { return ColumnsDown() && labelFormat; }
    /// How far down a header of that level moves what follows it.
    int HeaderRoom(int level, bool inColumns = true) const
    {
        return Pitched() && inColumns ? body : groups[level].header;
    }
    /// Whether the page on which the body prints decides whether it prints.
    bool PageDecidesBody() const;
    /// Whether the rows that print are those that bring the headers of their groups: where the page decides
    /// which rows print, or a child section prints after rows that do not, a header may stand for a row that
    /// does not print.
    bool RowsBringHeaders() const;
    /// Whether a band's height is known from the layout alone: group headers that grow are not, and neither
    /// is which headers a row brings where rows do not bring them.
    bool HeightsKnown() const;

    /// Whether two rows belong to the same group of that level, and so to those around it.
    bool SameGroup(int level, int row, int other) const;
    /// Whether the row's body prints, where the page does not decide it.
    bool Due(int row) const;
    /// Whether the row is the first of its group at that level that prints, and so brings its header.
    bool Opens(int level, int row) const;
    /// Whether the row is the last of its group at that level.
    bool Closes(int level, int row) const { return !SameGroup(level, row, row + 1); }
    /// Whether the row ends a run of rows of one key, after which the child section prints.
    bool Triggers(int row) const { return child > 0 && (row == Rows() || keys[row - 1] != keys[row]); }
    /// The room that the headers that the row brings from that level inwards take, one below the other, with
    /// a band of `below` pixels under them; a header may reach below the label that it moves on by.
    int OpeningHeight(int row, int below = 0, int fromLevel = 0) const;
    /// The room that the page header and the repeated headers of the groups that go on take on that page for
    /// that row; where the child section begins the page, the headers are not in columns. A text that goes
    /// on from the page before keeps `continued` pixels below the head for its next line.
    int TopOf(int page, int row, const std::function<bool(int)>& goesOn, bool inColumns = true,
              int continued = 0) const;
};

Layout RandomLayout(std::mt19937& random);
QString Describe(const Layout& layout);

/// One band on a page, known by the tag and row number that its field shows; a line of a text that grows
/// has the tag "~", and names the band of its row as `of`.
struct Placed {
    QString tag;
    int row = 0;
    int y = 0;
    int x = 0;
    QString of;
    int line = 0;
    /// Where the text is drawn, set in its font.
    QRectF bounds;
};

/// More pages than the layout can take.
int PageBound(const Layout& layout);

/// One layout, printed into its own report over its own tables.
struct LayoutRun {
    ScratchDirectory scratch;
    WatchedReport report;

    void Build(const Layout& layout);
    /// A run that never ends would stop at the last page asked for, and fail.
    void Print(int lastPage);
    std::vector<std::vector<Placed>> Pages() const;
};

/// Every fault found in the pages of the layout, one a line.
QStringList CheckLayout(const Layout& layout, const std::vector<std::vector<Placed>>& pages);

} // namespace tessaly::test
