// What the pages of a random layout must show, worked out from the layout and its rows alone: where each
// page leaves room follows from the head of the page, the headers that a row brings and the heights of the
// bands; which texts there are follows from the rows.
//
// In every shape: every row, and every row of a child section, is printed once for each print of its record,
// whole (every line of a text that grows), in order and on the paper; no text is over another; a band of the
// rows never begins below the footer's line; a band that ejects ends its page. Where the checks cannot follow
// a shape in full they ask less of it:
// - where group headers grow, or the page decides whether the body prints, or a child section prints after
//   rows that do not, the heights that a page must find room for are not all known: bands of known height
//   that cross the footer are still judged, below heads of known height (where no header that repeats
//   grows), a row by the room that it has alone, and a row that the page may refuse not at all; where pages
//   hold only headers is not looked at;
// - across, a group header beside a band of the rows or a header that grows in its row of labels goes on
//   with it, and is judged with it; beside other headers it keeps to their decisions, and beside an outer
//   one that fits it may have gone on apart from it;
// - where the page decides, a row prints for some of its prints only; there, and where a child section prints
//   after rows that do not, a header may stand without its row, and a row without its header;
// - a header at the head of a page, below nothing but headers, need not end the page, nor a text that goes on
//   there from a header that repeats on every page; in columns down a band that ejects ends its column;
// - a text that the page cuts in labels across goes on in the next label;
// - in a label format down, where a group header of no height takes a label and shows nothing, where the
//   head of a page ends is not seen, and whether a page of headers alone had room for what followed is not
//   looked at;
// - a band that has room on no page may run into the footer's words, as the checks of the room judge it, and
//   so may the first line of a text that grows on a page where no page within reach has room for a line,
//   as the text goes on a line a page; a line that the head of none of the next twenty pages lets begin
//   above the footer's line may stand below it, even off the paper.

#include "engine/model/layout_random_checker.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace tessaly::test {

void LayoutChecker::NothingOverAnother()
{
    for (std::size_t index = 0; index < texts_.size(); ++index) {
        const std::vector<Placed>& texts = texts_[index];
        for (std::size_t at = 0; at < texts.size(); ++at) {
            for (std::size_t other = at + 1; other < texts.size(); ++other) {
                const QRectF both = texts[at].bounds & texts[other].bounds;
                // Lines that only touch share a pixel where their cells are rounded.
                if (both.width() <= 1 || both.height() <= 1)
                    continue;
                // A band that begins above the footer runs into it only where it has room on no page,
                // which the checks of the room look at.
                const auto crossing = [&](const Placed& one, const Placed& two) {
                    if (one.tag != "F" || two.tag.isEmpty())
                        return false;
                    return two.tag == "~" ? LineHasRoomNowhere(index, two, one) : two.y < limit_;
                };
                if (!crossing(texts[at], texts[other]) && !crossing(texts[other], texts[at]))
                    Fault(QString("page %1: %2:%3 at %4,%5 is over %6:%7 at %8,%9")
                              .arg(index + 1)
                              .arg(Name(texts[other]))
                              .arg(texts[other].row)
                              .arg(texts[other].x)
                              .arg(texts[other].y)
                              .arg(Name(texts[at]))
                              .arg(texts[at].row)
                              .arg(texts[at].x)
                              .arg(texts[at].y));
            }
        }
    }
}

/// Each band begins in the print area, and every text is on the sheet: a row that has room on no page
/// runs off the print area, but begins at the top of one, and a line of a text that grows begins on the
/// paper wherever a page ahead lets it.
void LayoutChecker::OnThePaper()
{
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        for (const Placed& band : pages_[index]) {
            // A band of the rows below the footer's line has not begun where it fits, nor at the top of
            // a page.
            const bool ofRows = !band.tag.isEmpty() && band.tag != "~" && band.tag != "F" && !IsHeading(band);
            if (ofRows && band.y >= limit_ && band.y > 0)
                Fault(QString("page %1: %2:%3 begins at %4, below the footer's line")
                          .arg(index + 1)
                          .arg(Name(band))
                          .arg(band.row)
                          .arg(band.y));
            else if ((band.y < 0 || band.y >= layout_.length ||
                      band.bounds.bottom() > Layout::sheetBelowTop) &&
                     !(band.tag == "~" && LineBeginsOnNoPage(index, band)))
                Fault(QString("page %1: %2:%3 at %4 is off the paper")
                          .arg(index + 1)
                          .arg(Name(band))
                          .arg(band.row)
                          .arg(band.y));
        }
    }
}

void LayoutChecker::EveryRowOnceAndWhole()
{
    std::map<int, int> printed;
    std::map<std::tuple<QString, int, int>, int> lines;
    std::map<std::pair<int, int>, int> children;
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        for (const Placed& band : pages_[index]) {
            if (band.tag == "r") {
                ++printed[band.row];
                // Where the page decides, a row that prints is on a page that lets it.
                if (layout_.PageDecidesBody() && band.row % 3 == 0 && (index + 1) % 2 == 0)
                    Fault(QString("page %1: r:%2 printed where its condition does not hold")
                              .arg(index + 1)
                              .arg(band.row));
            } else if (band.tag == "~") {
                ++lines[{band.of, band.row, band.line}];
            } else if (band.tag[0] == 'c') {
                ++children[{band.row, Level(band.tag)}];
            }
        }
    }
    for (int row = 1; row <= layout_.Rows(); ++row) {
        // Where the page decides, each print of the row asks it again.
        const bool maybe = layout_.PageDecidesBody() && row % 3 == 0;
        const int expected = maybe              ? std::min(printed[row], layout_.colsPerRec)
                             : layout_.Due(row) ? layout_.colsPerRec
                                                : 0;
        if (printed[row] != expected)
            Fault(QString("row %1 printed %2 times, not %3").arg(row).arg(printed[row]).arg(expected));
        for (int line = 1; layout_.lines > 0 && line <= layout_.LinesOf(row); ++line) {
            const int shown = lines[{"r", row, line}];
            if (shown != printed[row])
                Fault(QString("line %1 of row %2 printed %3 times, not %4")
                          .arg(line)
                          .arg(row)
                          .arg(shown)
                          .arg(printed[row]));
        }
        for (int child = 1; child <= Layout::childRows; ++child) {
            const int expected = layout_.Triggers(row) ? 1 : 0;
            if (children[{row, child}] != expected)
                Fault(QString("child row %1 after row %2 printed %3 times, not %4")
                          .arg(child)
                          .arg(row)
                          .arg(children[{row, child}])
                          .arg(expected));
        }
    }
    // A header that grows shows every line of its text wherever it begins its group.
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        for (const Placed& band : pages_[index]) {
            if (band.tag[0] != 'G' || layout_.groups[Level(band.tag)].lines == 0)
                continue;
            for (int line = 1; line <= layout_.groups[Level(band.tag)].lines; ++line) {
                if (lines[{band.tag, band.row, line}] == 0)
                    Fault(QString("line %1 of %2:%3 is never printed").arg(line).arg(band.tag).arg(band.row));
            }
        }
    }
}

/// Rows, and the rows of the child section after them, follow one another down the page, across a row
/// of labels, and from one column to the next; the lines of a text that grows go on in its next column or
/// label when the page cuts it.
void LayoutChecker::InOrder()
{
    const auto down = [](const Placed& one, const Placed& other) {
        return std::pair(one.x, one.y) < std::pair(other.x, other.y);
    };
    const auto across = [](const Placed& one, const Placed& other) {
        return std::pair(one.y, one.x) < std::pair(other.y, other.x);
    };
    InOrder(false, layout_.ColumnsDown() ? down : across);
    InOrder(true, layout_.columns > 0 ? down : across);
}

void LayoutChecker::InOrder(bool lines, const std::function<bool(const Placed&, const Placed&)>& reading)
{
    using Key = std::pair<int, int>;
    std::map<QString, Key> last;
    std::set<std::tuple<QString, int, int>> seen;
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        std::vector<Placed> bands;
        std::ranges::copy_if(pages_[index], std::back_inserter(bands), [&](const Placed& band) {
            return lines ? band.tag == "~" : band.tag == "r" || band.tag[0] == 'c';
        });
        std::ranges::stable_sort(bands, reading);
        for (const Placed& band : bands) {
            const bool child = band.tag[0] == 'c';
            // Rows and their children are one sequence; every text that grows is one of its own.
            const QString sequence = lines ? band.of + ":" + QString::number(band.row) : "rows";
            const Key key{lines ? band.line : band.row, child ? Level(band.tag) : 0};
            if (!seen.insert({sequence, key.first, key.second}).second)
                continue;
            const auto before = last.find(sequence);
            if (before != last.end() && key < before->second)
                Fault(QString("page %1: %2:%3 at %4,%5 comes after what follows it")
                          .arg(index + 1)
                          .arg(Name(band))
                          .arg(lines ? QString("%1.%2").arg(band.row).arg(band.line)
                                     : QString::number(band.row))
                          .arg(band.x)
                          .arg(band.y));
            last[sequence] = key;
        }
    }
}

/// A band that ejects is the last of its page but the footer, or in columns down the last of its column.
void LayoutChecker::EjectsEndTheirPage()
{
    std::set<std::pair<QString, int>> seen;
    // Whether the last print of each band, by tag and row, was that of a header repeated.
    std::map<std::pair<QString, int>, bool> repeats;
    const auto lastLine = [&](const QString& tag, int row) {
        return tag == "r" ? (layout_.lines > 0 ? layout_.LinesOf(row) : 0) : layout_.groups[Level(tag)].lines;
    };
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        const std::vector<Placed>& bands = pages_[index];
        for (std::size_t at = 0; at < bands.size(); ++at) {
            const Placed& band = bands[at];
            // Nothing but the footer follows where the band ends, from its tag or from the last line of its
            // text.
            const auto below = [&](const Placed& ending) {
                for (std::size_t later = at + 1; later < bands.size(); ++later) {
                    const Placed& next = bands[later];
                    const bool itsOwn = next.tag == "~" && next.of == ending.tag && next.row == ending.row;
                    const bool otherColumn = layout_.ColumnsDown() && next.x != band.x;
                    // Across, the labels beside the last line of a text begin above it in their row.
                    const bool after = next.y >= band.y || band.tag == "~";
                    if (next.tag != "F" && !itsOwn && !otherColumn && after)
                        Fault(QString("page %1: %2:%3 follows %4:%5, which ejects")
                                  .arg(index + 1)
                                  .arg(Name(next))
                                  .arg(next.row)
                                  .arg(ending.tag)
                                  .arg(ending.row));
                }
            };
            // A header in the head of the page, below nothing but headers, has no page to end.
            const auto inHead = [&] {
                return std::all_of(bands.begin(), bands.begin() + static_cast<std::ptrdiff_t>(at),
                                   [](const Placed& above) { return IsHeading(above); });
            };
            if (band.tag == "~") {
                // A text that grows ends its band where its last line is, also on a page or in a column after
                // the one where it began; a header that repeats on every page does not eject in the head of
                // the page, nor where it is printed as a repeat.
                if (band.of != "r" && band.of[0] != 'G')
                    continue;
                Placed ending = band;
                ending.tag = band.of;
                const auto printed = repeats.find({ending.tag, ending.row});
                const bool repeated = printed != repeats.end() && printed->second;
                const bool staying =
                    ending.tag[0] == 'G' && layout_.groups[Level(ending.tag)].everyPage && inHead();
                if (band.line == lastLine(ending.tag, ending.row) && !staying && Ejects(ending, repeated))
                    below(ending);
                continue;
            }
            const bool repeated = !seen.insert({band.tag, band.row}).second;
            repeats[{band.tag, band.row}] = band.tag[0] == 'G' && repeated;
            if ((band.tag[0] == 'G' && inHead()) || !Ejects(band, repeated))
                continue;
            below(band);
        }
    }
}

QStringList CheckLayout(const Layout& layout, const std::vector<std::vector<Placed>>& pages)
{
    return LayoutChecker(layout, pages).Faults();
}

} // namespace tessaly::test
