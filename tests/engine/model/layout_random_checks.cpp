// What the pages of a random layout must show, worked out from the layout and its rows alone: where each
// page leaves room follows from the head of the page, the headers that a row brings and the heights of the
// bands; which texts there are follows from the rows.
//
// In every shape: every row, and every row of a child section, is printed once for each print of its record,
// whole (every line of a text that grows), in order and on the paper; no text is over another; a band of the
// rows never begins below the footer's line; a band that ejects ends its page. Where the checks cannot follow
// a shape in full they ask less of it:
// - where group headers grow, or the page decides whether the body prints, the heights that a page must find
//   room for are not known, and where bands cross the footer or pages hold only headers is not looked at;
// - where the page decides, a row prints for some of its prints only, and a header may stand without its row;
// - a header at the head of a page, below nothing but headers, need not end the page, and in columns down a
//   band that ejects ends its column;
// - a text that the page cuts in labels across goes on in the next label;
// - a band that has room on no page may run into the footer's words, as the checks of the room judge it.

#include "engine/model/layout_random.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace tessaly::test {
namespace {

/// How many pages ahead a band looks for room before it is printed where it is, as the README promises.
int Reach()
{
    return qEnvironmentVariableIsSet("TESSALY_LAYOUT_REACH")
               ? qEnvironmentVariableIntValue("TESSALY_LAYOUT_REACH")
               : 10;
}

bool IsHeading(const QString& tag)
{
    return tag == "H" || tag[0] == 'G';
}
/// A line of a header that grows is of the header.
bool IsHeading(const Placed& band)
{
    return IsHeading(band.tag == "~" ? band.of : band.tag);
}
int Level(const QString& tag)
{
    return tag.mid(1).toInt();
}

class Checker {
public:
    Checker(const Layout& layout, const std::vector<std::vector<Placed>>& texts)
        : layout_(layout),
          texts_(texts),
          limit_(layout.Limit()),
          lastPage_(PageBound(layout)),
          groups_(static_cast<int>(layout.groups.size()))
    {
        for (const auto& page : texts) {
            std::vector<Placed>& bands = pages_.emplace_back();
            std::ranges::copy_if(page, std::back_inserter(bands),
                                 [](const Placed& text) { return !text.tag.isEmpty() && text.tag != "i"; });
        }
    }

    QStringList Faults()
    {
        NothingOverAnother();
        OnThePaper();
        EveryRowOnceAndWhole();
        InOrder();
        EjectsEndTheirPage();
        Fits();
        if (found_ > faults_.size())
            faults_ += QString("and %1 more").arg(found_ - faults_.size());
        return faults_;
    }

private:
    void Fault(const QString& text)
    {
        constexpr int shown = 12;
        if (++found_ <= shown)
            faults_ += text;
    }

    int HeightOf(const QString& tag) const
    {
        if (tag == "~")
            return 0;
        if (tag == "H")
            return layout_.header;
        if (tag == "F")
            return layout_.footer;
        if (tag == "r")
            return layout_.body;
        if (tag == "P")
            return layout_.post;
        if (tag[0] == 'c')
            return layout_.child;
        const Layout::Group& group = layout_.groups.at(Level(tag));
        return tag[0] == 'G' ? group.header : group.footer;
    }

    /// The height that a band is fitted with: one that is measured leaves its last row out.
    int FitHeight(const QString& tag) const
    {
        return HeightOf(tag) - (tag == "r" && !layout_.bodyFixed && layout_.body > 0 ? 1 : 0);
    }

    /// Whether the band ends its page when it prints for the row shown, and not as a repeated header.
    bool Ejects(const Placed& band, bool repeated) const
    {
        if (band.tag == "r")
            return layout_.eject && band.row % 4 == 0;
        if (band.tag[0] == 'G')
            return !repeated && layout_.groups[Level(band.tag)].headerEject && band.row % 2 == 0;
        if (band.tag[0] == 'g')
            return layout_.groups[Level(band.tag)].footerEject && band.row % 2 == 1;
        return false;
    }

    /// The first page from `first` on, within the reach or at any distance, on which a band of that many
    /// pixels below the head has room; 0 for none.
    int RoomFrom(int first, int row, const std::function<bool(int)>& goesOn, int height,
                 bool nearOnly = true) const
    {
        const int last = nearOnly ? std::min(lastPage_, first - 1 + Reach()) : lastPage_;
        for (int page = first; page <= last; ++page) {
            if (layout_.TopOf(page, row, goesOn) + height <= limit_)
                return page;
        }
        return 0;
    }

    /// A row below the headers that it brings, whose groups go on only if it does not begin them.
    int WithHeaders(int first, int row, bool nearOnly = true) const
    {
        return RoomFrom(
            first, row, [&](int level) { return !layout_.Opens(level, row); },
            layout_.OpeningHeight(row) + FitHeight("r"), nearOnly);
    }

    /// A row below the headers that it brings from that level inwards, and those of the groups around, on the
    /// page `first`: a header does not wait pages for its row where it can stand apart.
    int Inward(int first, int level, int row) const
    {
        int height = FitHeight("r");
        for (int inner = level; inner < groups_; ++inner)
            height += layout_.Opens(inner, row) ? layout_.groups[inner].header : 0;
        const auto goesOn = [&](int outer) { return outer < level || !layout_.Opens(outer, row); };
        return layout_.TopOf(first, row, goesOn) + height <= limit_ ? first : 0;
    }

    /// A row alone, below the headers of all its groups, or in columns down below those that it does not
    /// bring, which may stand at the foot of the column before.
    int Alone(int first, int row, bool brings, bool nearOnly = true) const
    {
        const auto goesOn = [&](int level) {
            return !brings || !layout_.ColumnsDown() || !layout_.Opens(level, row);
        };
        return RoomFrom(first, row, goesOn, FitHeight("r"), nearOnly);
    }

    /// A band that closes a group, or a row of the child section, below the headers of the groups around it,
    /// which go on until their footers have printed; the closing band after the last row is below none.
    int Closing(int first, const Placed& band, bool nearOnly = true) const
    {
        const int level = band.tag == "P" ? -1 : band.tag[0] == 'c' ? groups_ - 1 : Level(band.tag);
        return RoomFrom(
            first, band.row, [&](int outer) { return outer <= level; }, FitHeight(band.tag), nearOnly);
    }

    void NothingOverAnother()
    {
        for (std::size_t index = 0; index < texts_.size(); ++index) {
            const std::vector<Placed>& texts = texts_[index];
            for (std::size_t at = 0; at < texts.size(); ++at) {
                for (std::size_t other = at + 1; other < texts.size(); ++other) {
                    // A band that begins above the footer runs into it only where it has room on no page,
                    // which the checks of the room look at.
                    const auto crossing = [&](const Placed& one, const Placed& two) {
                        return one.tag == "F" && !two.tag.isEmpty() && two.tag != "~" && two.y < limit_;
                    };
                    if (crossing(texts[at], texts[other]) || crossing(texts[other], texts[at]))
                        continue;
                    const QRectF both = texts[at].bounds & texts[other].bounds;
                    // Lines that only touch share a pixel where their cells are rounded.
                    if (both.width() > 1 && both.height() > 1)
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

    static QString Name(const Placed& text) { return text.tag == "~" ? "~" + text.of : text.tag; }

    /// Each band begins in the print area, and every text is on the sheet: a row that has room on no page
    /// runs off the print area, but begins at the top of one.
    void OnThePaper()
    {
        for (std::size_t index = 0; index < pages_.size(); ++index) {
            for (const Placed& band : pages_[index]) {
                // A band of the rows below the footer's line has not begun where it fits, nor at the top of
                // a page.
                const bool ofRows =
                    !band.tag.isEmpty() && band.tag != "~" && band.tag != "F" && !IsHeading(band);
                if (ofRows && band.y >= limit_ && band.y > 0)
                    Fault(QString("page %1: %2:%3 begins at %4, below the footer's line")
                              .arg(index + 1)
                              .arg(Name(band))
                              .arg(band.row)
                              .arg(band.y));
                else if (band.y < 0 || band.y >= layout_.length ||
                         band.bounds.bottom() > Layout::sheetBelowTop)
                    Fault(QString("page %1: %2:%3 at %4 is off the paper")
                              .arg(index + 1)
                              .arg(Name(band))
                              .arg(band.row)
                              .arg(band.y));
            }
        }
    }

    void EveryRowOnceAndWhole()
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
                        Fault(QString("line %1 of %2:%3 is never printed")
                                  .arg(line)
                                  .arg(band.tag)
                                  .arg(band.row));
                }
            }
        }
    }

    /// Rows, and the rows of the child section after them, follow one another down the page, across a row
    /// of labels, and from one column to the next; the lines of a text that grows go on in its next column or
    /// label when the page cuts it.
    void InOrder()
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

    void InOrder(bool lines, const std::function<bool(const Placed&, const Placed&)>& reading)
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
    void EjectsEndTheirPage()
    {
        std::set<std::pair<QString, int>> seen;
        for (std::size_t index = 0; index < pages_.size(); ++index) {
            const std::vector<Placed>& bands = pages_[index];
            for (std::size_t at = 0; at < bands.size(); ++at) {
                const Placed& band = bands[at];
                const bool repeated = !seen.insert({band.tag, band.row}).second;
                // A header in the head of the page, below nothing but headers, has no page to end.
                const bool inHead =
                    band.tag[0] == 'G' &&
                    std::all_of(bands.begin(), bands.begin() + static_cast<std::ptrdiff_t>(at),
                                [](const Placed& above) { return IsHeading(above); });
                if (inHead || !Ejects(band, repeated))
                    continue;
                for (std::size_t later = at + 1; later < bands.size(); ++later) {
                    const Placed& next = bands[later];
                    const bool itsOwn = next.tag == "~" && next.of == band.tag && next.row == band.row;
                    const bool otherColumn = layout_.ColumnsDown() && next.x != band.x;
                    if (next.tag != "F" && !itsOwn && !otherColumn && next.y >= band.y)
                        Fault(QString("page %1: %2:%3 follows %4:%5, which ejects")
                                  .arg(index + 1)
                                  .arg(Name(next))
                                  .arg(next.row)
                                  .arg(band.tag)
                                  .arg(band.row));
                }
            }
        }
    }

    /// A band crosses the footer only where no page within the reach has room for it, and a page holds only
    /// headers only where what comes next has no room on it.
    void Fits();
    QStringList HeadingsWithoutRows(const std::vector<Placed>& bands, int page, bool onlyHeads,
                                    const std::set<std::pair<QString, int>>& seenBefore) const;

    const Layout& layout_;
    const std::vector<std::vector<Placed>>& texts_;
    /// The tagged texts of each page, which show where their bands are.
    std::vector<std::vector<Placed>> pages_;
    const int limit_;
    const int lastPage_;
    const int groups_;
    QStringList faults_;
    qsizetype found_ = 0;
};

void Checker::Fits()
{
    const bool heightsKnown = layout_.HeightsKnown();
    std::map<int, Placed> lastHeading;
    // The headers that have been printed, by tag and row: a header printed again repeats.
    std::set<std::pair<QString, int>> seen, seenBefore;
    // The bands that were printed over the footer as though no page had room, with the first page that had.
    struct Forced {
        QString tag;
        int row;
        int page;
        int roomAt;
    };
    std::vector<Forced> forced;
    std::vector<int> waitedFor;
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        const int page = static_cast<int>(index) + 1;
        const std::vector<Placed>& bands = pages_[index];
        int top = 0;
        // The page's head is what comes before its first band of the rows.
        for (const Placed& band : bands) {
            if (!IsHeading(band))
                break;
            top = std::max(top, band.y + (band.tag == "H" ? layout_.HeaderHeight(page) : HeightOf(band.tag)));
        }
        seenBefore = seen;
        bool ejected = false;
        for (const Placed& band : bands) {
            ejected =
                ejected || Ejects(band, band.tag[0] == 'G' && seenBefore.contains({band.tag, band.row}));
            if (band.tag[0] == 'G')
                seen.insert({band.tag, band.row});
        }
        bool onlyHeads = true;
        int lastLevel = -1;
        for (std::size_t at = 0; at < bands.size(); ++at) {
            const Placed& band = bands[at];
            if (band.tag[0] == 'G') {
                const int level = Level(band.tag);
                // A header whose row the page then leaves out is followed by the next group's.
                if (level <= lastLevel && !layout_.PageDecidesBody())
                    Fault(QString("page %1: %2:%3 follows the header of an inner group")
                              .arg(page)
                              .arg(band.tag)
                              .arg(band.row));
                lastLevel = level;
                lastHeading[level] = band;
            } else if (band.tag != "H" && band.tag != "F") {
                lastLevel = -1;
            }
            if (band.tag == "r" && !seen.contains({"r", band.row})) {
                seen.insert({"r", band.row});
                for (int level = 0; level < groups_; ++level) {
                    if (layout_.groups[level].header == 0)
                        continue;
                    const auto heading = lastHeading.find(level);
                    if (heading == lastHeading.end() ||
                        !layout_.SameGroup(level, heading->second.row, band.row))
                        Fault(QString("page %1: r:%2 is not below a header of its group at level %3")
                                  .arg(page)
                                  .arg(band.row)
                                  .arg(level));
                }
            }
            if (IsHeading(band) || band.tag == "F")
                continue;
            onlyHeads = false;
            const int height = FitHeight(band.tag);
            // A text that grows is cut at the footer; only bands of known height are looked at.
            const bool known = band.tag != "~" && (band.tag != "r" || layout_.lines == 0);
            if (!known || band.y <= 0 || height <= 0 || band.y + height <= limit_)
                continue;
            // Only headers may be above it in its column, as a band that has room nowhere goes on the first
            // page that holds no more than those.
            const bool first = std::all_of(
                bands.begin(), bands.begin() + static_cast<std::ptrdiff_t>(at), [&](const Placed& other) {
                    return other.x != band.x || IsHeading(other) || other.tag == "F";
                });
            if (!first)
                Fault(QString("page %1: %2:%3 at %4 crosses the footer below other bands")
                          .arg(page)
                          .arg(band.tag)
                          .arg(band.row)
                          .arg(band.y));
            if (!heightsKnown)
                continue;
            const auto room = [&](bool nearOnly) {
                if (band.tag == "r") {
                    const bool belowItsHeaders = layout_.OpeningHeight(band.row) > 0 && at > 0 &&
                                                 bands[at - 1].tag[0] == 'G' && bands[at - 1].row == band.row;
                    const int with = belowItsHeaders ? WithHeaders(page + 1, band.row, nearOnly) : 0;
                    const int alone = Alone(page + 1, band.row, false, nearOnly);
                    return with == 0 || alone == 0 ? std::max(with, alone) : std::min(with, alone);
                }
                return band.tag == "P" || band.tag[0] == 'g' || band.tag[0] == 'c'
                           ? Closing(page + 1, band, nearOnly)
                           : 0;
            };
            // Where the same band was printed here as though it had room on no page before the one that has
            // room now, it is so for this row too: one decision for both.
            const int near = room(true);
            const int far = near > 0 ? near : room(false);
            const bool decided = std::ranges::any_of(forced, [&](const Forced& earlier) {
                return earlier.tag == band.tag && earlier.roomAt == far;
            });
            if (near > 0 && !decided)
                Fault(QString("page %1: %2:%3 crosses the footer, but page %4 has room")
                          .arg(page)
                          .arg(band.tag)
                          .arg(band.row)
                          .arg(near));
            else if (far > 0)
                forced.push_back({band.tag, band.row, page, far});
        }
        if (!heightsKnown || ejected)
            continue;
        if (layout_.bodyWhen == 0) {
            for (const QString& fault : HeadingsWithoutRows(bands, page, onlyHeads, seenBefore))
                Fault(fault);
        }
        if (onlyHeads && !bands.empty() && index + 1 < pages_.size()) {
            // What the page was left for must not have fitted on it, and must have room on a later one.
            const Placed* next = nullptr;
            int nextPage = 0;
            for (std::size_t later = index + 1; later < pages_.size() && !next; ++later) {
                // A header that begins its group may be what the page was left for.
                const auto found = std::ranges::find_if(pages_[later], [&](const Placed& band) {
                    if (band.tag[0] == 'G')
                        return layout_.Opens(Level(band.tag), band.row) &&
                               !seen.contains({band.tag, band.row});
                    return band.tag != "H" && band.tag != "F";
                });
                if (found != pages_[later].end()) {
                    next = &*found;
                    nextPage = static_cast<int>(later) + 1;
                }
            }
            if (next && (waitedFor.empty() || waitedFor.back() != nextPage)) {
                waitedFor.push_back(nextPage);
                // The same band must not wait for the page that it was printed over the footer before.
                for (const Forced& earlier : forced) {
                    if (earlier.tag == next->tag && earlier.roomAt == nextPage)
                        Fault(QString(
                                  "page %1: %2:%3 crosses the footer as if no page had room, but %4:%5 waits "
                                  "for page %6 from page %7")
                                  .arg(earlier.page)
                                  .arg(earlier.tag)
                                  .arg(earlier.row)
                                  .arg(next->tag)
                                  .arg(next->row)
                                  .arg(nextPage)
                                  .arg(page));
                }
            }
            if (!next) {
                Fault(QString("page %1 and all after it hold only headers").arg(page));
            } else if (next->tag[0] == 'G') {
                // It goes with the headers inside it and the row below them.
                int height = FitHeight("r");
                for (int level = Level(next->tag); level < groups_; ++level)
                    height += layout_.Opens(level, next->row) ? layout_.groups[level].header : 0;
                if (top <= 0 || top + height <= limit_)
                    Fault(QString("page %1 holds only headers, but %2:%3 fitted on it")
                              .arg(page)
                              .arg(next->tag)
                              .arg(next->row));
            } else if (next->tag == "r") {
                // A row goes with the headers that it brings, unless those are on this page already.
                const bool brought = layout_.OpeningHeight(next->row) > 0 &&
                                     std::ranges::none_of(bands, [&](const Placed& band) {
                                         return band.tag[0] == 'G' && band.row == next->row;
                                     });
                const int height = FitHeight("r") + (brought ? layout_.OpeningHeight(next->row) : 0);
                if (top <= 0 || top + height <= limit_)
                    Fault(QString("page %1 holds only headers, but r:%2 fitted on it")
                              .arg(page)
                              .arg(next->row));
                // Where the headers fill the page down to the footer, they stand apart from a row that has
                // room nowhere, which begins the next page.
                else if (top < limit_ &&
                         (brought ? WithHeaders(page + 1, next->row) : Alone(page + 1, next->row, false)) ==
                             0 &&
                         (!brought || Alone(page + 1, next->row, true) == 0))
                    Fault(
                        QString(
                            "page %1 holds only headers before r:%2, which has room on no page within reach")
                            .arg(page)
                            .arg(next->row));
            } else if (next->tag != "~" && (top <= 0 || top + FitHeight(next->tag) <= limit_)) {
                Fault(QString("page %1 holds only headers, but %2:%3 fitted on it")
                          .arg(page)
                          .arg(next->tag)
                          .arg(next->row));
            } else if (next->tag != "~" && Closing(page + 1, *next) == 0) {
                Fault(
                    QString("page %1 holds only headers before %2:%3, which has room on no page within reach")
                        .arg(page)
                        .arg(next->tag)
                        .arg(next->row));
            }
        } else if (onlyHeads && index + 1 == pages_.size() && pages_.size() > 1) {
            Fault(QString("the last page %1 holds only headers").arg(page));
        }
    }
}

/// A header has a row of its group below it on its page, or a footer of its group or of one inside it, or a
/// row of the child section. One that begins its group may stand alone where it fits with its first row on no
/// page, and one that repeats on a page that holds only headers.
QStringList Checker::HeadingsWithoutRows(const std::vector<Placed>& bands, int page, bool onlyHeads,
                                         const std::set<std::pair<QString, int>>& seenBefore) const
{
    QStringList faults;
    for (std::size_t at = 0; at < bands.size(); ++at) {
        const Placed& heading = bands[at];
        if (heading.tag[0] != 'G')
            continue;
        const int level = Level(heading.tag);
        const bool followed = std::any_of(bands.begin() + static_cast<std::ptrdiff_t>(at) + 1, bands.end(),
                                          [&](const Placed& band) {
                                              // A text that goes on from the page before is of the row above
                                              // it.
                                              return (band.tag == "~" && band.of == "r") ||
                                                     ((band.tag == "r" || band.tag[0] == 'c' ||
                                                       (band.tag[0] == 'g' && Level(band.tag) >= level)) &&
                                                      layout_.SameGroup(level, heading.row, band.row));
                                          });
        if (followed)
            continue;
        const bool opens = heading.row >= 1 && heading.row <= layout_.Rows() &&
                           layout_.Opens(level, heading.row) &&
                           !seenBefore.contains({heading.tag, heading.row});
        // Where it stands, rows are above it or it heads the page, which is looked at as such; it stays when
        // no later page has room for it, the headers inside it and its row, below the groups around it. In
        // columns down it may stand at the foot of its column where the row has room with all its headers on
        // no page.
        const int room =
            layout_.ColumnsDown() ? WithHeaders(page + 1, heading.row) : Inward(page + 1, level, heading.row);
        if ((opens && room == 0) || (!opens && onlyHeads && heading.row >= 1))
            continue;
        faults += QString("page %1: %2:%3 has no row of its group below it")
                      .arg(page)
                      .arg(heading.tag)
                      .arg(heading.row);
    }
    return faults;
}

} // namespace

QStringList CheckLayout(const Layout& layout, const std::vector<std::vector<Placed>>& pages)
{
    return Checker(layout, pages).Faults();
}

} // namespace tessaly::test
