// Where the pages of a random layout leave room, and so where a band may cross the footer, wait on a page of
// headers or stand apart from its row.

#include "engine/model/layout_random_checker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>
#include <set>

namespace tessaly::test {

/// The first page from `first` on, within the reach or at any distance, on which a band of that many
/// pixels below the head has room; 0 for none.
int LayoutChecker::RoomFrom(int first, int row, const std::function<bool(int)>& goesOn, int height,
                            bool nearOnly, bool inColumns) const
{
    const int last = nearOnly ? std::min(lastPage_, first - 1 + Reach()) : lastPage_;
    for (int page = first; page <= last; ++page) {
        if (layout_.TopOf(page, row, goesOn, inColumns) + height <= limit_)
            return page;
    }
    return 0;
}

bool LayoutChecker::FirstOfItsText(std::size_t index, const Placed& line) const
{
    return std::ranges::none_of(texts_[index], [&](const Placed& other) {
        return other.tag == "~" && other.of == line.of && other.row == line.row && other.line < line.line;
    });
}

bool LayoutChecker::BelowHeadersOnly(std::size_t index, const Placed& line) const
{
    return std::ranges::none_of(texts_[index], [&](const Placed& other) {
        const bool ofText =
            other.row == line.row && (other.tag == line.of || (other.tag == "~" && other.of == line.of));
        return !other.tag.isEmpty() && other.x == line.x && other.y < line.y && !IsHeading(other) &&
               !ofText && other.tag != "F";
    });
}

bool LayoutChecker::HeadKnownAbove(const Placed& line) const
{
    // The lines of a header may have its own group's header repeated above them or not.
    return line.of == "r" && std::ranges::none_of(layout_.groups, [](const Layout::Group& group) {
               return group.everyPage && group.lines > 0;
           });
}

int LayoutChecker::LinePlace(int page, const Placed& line) const
{
    // Below the head of a page the text goes on at its place in its band, keeping room for the line. Above a
    // row's text every group goes on; above a header's, those around it.
    const int level = line.of == "r" ? static_cast<int>(layout_.groups.size()) : Level(line.of);
    const int continued = Layout::linesTop + static_cast<int>(std::ceil(line.bounds.bottom() - line.y));
    return layout_.TopOf(
               page, line.row, [level](int outer) { return outer < level; }, true, continued) +
           Layout::linesTop;
}

bool LayoutChecker::LineHasRoomNowhere(std::size_t index, const Placed& line, const Placed& footer) const
{
    if (!FirstOfItsText(index, line))
        return false;
    if (!HeadKnownAbove(line))
        return BelowHeadersOnly(index, line);
    // The pages that the band may wait for are those within reach of the page on which it was first printed
    // for a row whose text then went on over the footer: one decision for the band and all its lines.
    const auto crosses = [&](const Placed& text, const std::vector<Placed>& page) {
        return text.tag == "~" && text.of == line.of && std::ranges::any_of(page, [&](const Placed& other) {
                   const QRectF both = other.bounds & text.bounds;
                   return other.tag == "F" && both.width() > 1 && both.height() > 1;
               });
    };
    std::set<int> rows;
    for (std::size_t at = 0; at <= index; ++at) {
        for (const Placed& text : texts_[at]) {
            if (crosses(text, texts_[at]))
                rows.insert(text.row);
        }
    }
    std::size_t first = 0;
    while (first < index && std::ranges::none_of(pages_[first], [&](const Placed& band) {
               return (band.tag == line.of || (band.tag == "~" && band.of == line.of)) &&
                      rows.contains(band.row);
           }))
        ++first;
    // It has room where its words would stay clear of the footer's.
    const double below = line.bounds.bottom() - line.y;
    const double footerTop = limit_ + footer.bounds.top() - footer.y;
    const int page = static_cast<int>(index) + 1;
    for (int later = page + 1; later <= std::min(lastPage_, static_cast<int>(first) + 1 + Reach()); ++later) {
        if (LinePlace(later, line) + below <= footerTop + 1)
            return false;
    }
    return true;
}

bool LayoutChecker::LineBeginsOnNoPage(std::size_t index, const Placed& line) const
{
    // The head that the pages ahead are foreseen with is the least that they may have: where a header repeats
    // above its own lines, or a header that repeats grows, it is more, and has less room still.
    if (line.y < limit_ || !FirstOfItsText(index, line) || !BelowHeadersOnly(index, line))
        return false;
    const int page = static_cast<int>(index) + 1;
    for (int later = page + 1; later <= page + 2 * Reach(); ++later) {
        if (LinePlace(later, line) < limit_)
            return false;
    }
    return true;
}

/// A row below the headers that it brings, whose groups go on only if it does not begin them.
int LayoutChecker::WithHeaders(int first, int row, bool nearOnly) const
{
    return RoomFrom(
        first, row, [&](int level) { return !layout_.Opens(level, row); },
        layout_.OpeningHeight(row, FitHeight("r")), nearOnly);
}

/// A row below the headers that it brings from that level inwards, and those of the groups around, on the
/// page `first`: a header does not wait pages for its row where it can stand apart.
int LayoutChecker::Inward(int first, int level, int row) const
{
    const int height = layout_.OpeningHeight(row, FitHeight("r"), level);
    const auto goesOn = [&](int outer) { return outer < level || !layout_.Opens(outer, row); };
    return layout_.TopOf(first, row, goesOn) + height <= limit_ ? first : 0;
}

/// A row alone, below the headers of all its groups, or in columns down below those that it does not
/// bring, which may stand at the foot of the column before.
int LayoutChecker::Alone(int first, int row, bool brings, bool nearOnly) const
{
    const auto goesOn = [&](int level) {
        return !brings || !layout_.ColumnsDown() || !layout_.Opens(level, row);
    };
    return RoomFrom(first, row, goesOn, FitHeight("r"), nearOnly);
}

/// A band that closes a group, or a row of the child section, below the headers of the groups around it,
/// which go on until their footers have printed; the closing band after the last row is below none.
int LayoutChecker::Closing(int first, const Placed& band, bool nearOnly) const
{
    const int level = band.tag == "P" ? -1 : band.tag[0] == 'c' ? groups_ - 1 : Level(band.tag);
    return RoomFrom(
        first, band.row, [&](int outer) { return outer <= level; }, FitHeight(band.tag), nearOnly,
        band.tag[0] != 'c');
}

void LayoutChecker::Fits()
{
    const bool heightsKnown = layout_.HeightsKnown();
    // The head of a page is known where no header that repeats grows.
    const bool headKnown = std::ranges::none_of(
        layout_.groups, [](const Layout::Group& group) { return group.everyPage && group.lines > 0; });
    std::map<int, Placed> lastHeading;
    // The headers that have been printed, by tag and row: a header printed again repeats.
    std::set<std::pair<QString, int>> seen, seenBefore;
    std::vector<Forced> forced;
    std::vector<int> waitedFor;
    // The page on which each row's first header was printed.
    std::map<int, int> openedOn;
    for (std::size_t index = 0; index < pages_.size(); ++index) {
        const int page = static_cast<int>(index) + 1;
        const std::vector<Placed>& bands = pages_[index];
        // The page's head is what comes before its first band of the rows, which the child section prints
        // out of the columns; a page of headers alone has the head of what it was left for.
        const auto headTop = [&](bool inColumns) {
            int top = 0;
            for (const Placed& band : bands) {
                if (!IsHeading(band))
                    break;
                top = std::max(top,
                               band.y + (band.tag == "H"   ? layout_.HeaderHeight(page)
                                         : band.tag == "~" ? 0
                                                           : layout_.HeaderRoom(Level(band.tag), inColumns)));
            }
            return top;
        };
        const auto firstOfRows = std::ranges::find_if_not(
            bands, [](const Placed& band) { return IsHeading(band) || band.tag == "F"; });
        int top = headTop(firstOfRows == bands.end() || firstOfRows->tag[0] != 'c');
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
        // The headers of this page that crossed the footer as they kept to a decision.
        std::set<QString> keptToDecision;
        for (std::size_t at = 0; at < bands.size(); ++at) {
            const Placed& band = bands[at];
            if (band.tag[0] == 'G') {
                // Where the heights are not all known, the row may have been found to have room on no page
                // within reach as its headers were placed, and printed later where it stood: that is one
                // decision for the band's later prints too.
                if (openedOn.try_emplace(band.row, page).second && !heightsKnown &&
                    Alone(page + 1, band.row, false, true) == 0) {
                    if (const int far = Alone(page + 1, band.row, false, false); far > 0)
                        forced.push_back({"r", band.row, page, far, true});
                }
                const int level = Level(band.tag);
                // A header whose row does not print is followed by the next group's.
                if (level <= lastLevel && layout_.RowsBringHeaders())
                    Fault(QString("page %1: %2:%3 follows the header of an inner group")
                              .arg(page)
                              .arg(band.tag)
                              .arg(band.row));
                lastLevel = level;
                lastHeading[level] = band;
            } else if (band.tag != "H" && band.tag != "F") {
                lastLevel = -1;
            }
            if (band.tag == "r" && !seen.contains({"r", band.row}) && layout_.RowsBringHeaders()) {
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
            if (band.tag == "H" || band.tag == "F" || (band.tag == "~" && IsHeading(band)))
                continue;
            const bool header = band.tag[0] == 'G';
            onlyHeads = onlyHeads && header;
            const int height = FitHeight(band.tag);
            // A text that grows is cut at the footer; only bands of known height are looked at.
            const bool known = band.tag != "~" && (band.tag != "r" || layout_.lines == 0) &&
                               (!header || layout_.groups[Level(band.tag)].lines == 0);
            const bool crosses = band.y + height > limit_;
            // A row whose text grows is not judged, but where it stands below the footer's room for its
            // designed height and no page within reach has that room, it may have been printed where it
            // stands, as one decision for its later prints.
            if (band.tag == "r" && !known && band.y > 0 && crosses &&
                Alone(page + 1, band.row, false, true) == 0) {
                if (const int far = Alone(page + 1, band.row, false, false); far > 0)
                    forced.push_back({"r", band.row, page, far, true});
            }
            // Across, a row is placed with the headers that it brings in its row of labels: where one of
            // those crosses the footer, the row was printed where it stands with them, and where no page
            // within the reach had room for it, that is one decision for its later prints too.
            const bool besideCrosses =
                layout_.across && band.tag == "r" && std::ranges::any_of(bands, [&](const Placed& other) {
                    return other.tag[0] == 'G' && other.row == band.row && other.y == band.y &&
                           other.y + HeightOf(other.tag) > limit_;
                });
            if (!known || band.y <= 0 || height <= 0 || (!crosses && !besideCrosses))
                continue;
            // Across, a header goes on with the bands beside it in its row of labels: beside bands of the
            // rows it is judged with them, and beside other headers the row of labels needs room for the
            // tallest.
            int rowHeight = height;
            int outerLevel = header ? Level(band.tag) : 0;
            bool besideRows = false;
            bool outerFits = false;
            std::set<QString> besideHeaders;
            // A header that goes on from the page before stands in the row of labels below the head, where
            // its band begins, above the first of its lines on the page.
            const auto bandTop = [&](const Placed& other) {
                const bool goesOn =
                    other.tag == "~" && std::ranges::none_of(bands, [&](const Placed& text) {
                        return text.of == other.of && text.row == other.row &&
                               (text.tag == other.of || (text.tag == "~" && text.line < other.line));
                    });
                return goesOn ? other.y - Layout::linesTop : other.y;
            };
            for (const Placed& other : bands) {
                if (!header || !layout_.across || bandTop(other) != band.y || other.tag == "F" ||
                    &other == &band)
                    continue;
                if (other.tag[0] != 'G' || layout_.groups[Level(other.tag)].lines > 0) {
                    besideRows = true;
                    continue;
                }
                rowHeight = std::max(rowHeight, FitHeight(other.tag));
                outerLevel = std::min(outerLevel, Level(other.tag));
                besideHeaders.insert(other.tag);
                outerFits = outerFits ||
                            (Level(other.tag) < Level(band.tag) && other.y + FitHeight(other.tag) <= limit_);
            }
            // Only headers may be above it in its column, as a band that has room nowhere goes on the first
            // page that holds no more than those.
            const bool first =
                besideRows || std::all_of(bands.begin(), bands.begin() + static_cast<std::ptrdiff_t>(at),
                                          [&](const Placed& other) {
                                              return other.x != band.x || IsHeading(other) ||
                                                     other.tag == "F";
                                          });
            if (crosses && !first)
                Fault(QString("page %1: %2:%3 at %4 crosses the footer below other bands")
                          .arg(page)
                          .arg(band.tag)
                          .arg(band.row)
                          .arg(band.y));
            // Where the heights of the bands are not known, those of known height are still judged, below a
            // head of known height, with less asked of them: a row is held to the room that it has alone,
            // which it has wherever it has room with its headers too, as the headers that it brings are not
            // known; and a row that the page may refuse is not judged, nor the headers that go with it, as it
            // does not wait for a page that refuses it. The bands that close its groups are.
            const bool refusable = band.tag == "r" || header;
            if (!heightsKnown &&
                (!headKnown || (refusable && layout_.PageDecidesBody() && band.row % 3 == 0)))
                continue;
            const auto room = [&](bool nearOnly) {
                if (band.tag == "r") {
                    const bool belowItsHeaders = heightsKnown && layout_.OpeningHeight(band.row) > 0 &&
                                                 at > 0 && bands[at - 1].tag[0] == 'G' &&
                                                 bands[at - 1].row == band.row;
                    const int with = belowItsHeaders ? WithHeaders(page + 1, band.row, nearOnly) : 0;
                    const int alone = Alone(page + 1, band.row, false, nearOnly);
                    return with == 0 || alone == 0 ? std::max(with, alone) : std::min(with, alone);
                }
                // A header waits for a page that has room for it below the headers of the groups around it.
                // Beside an outer header that fits where it stands, it may have gone on as it came, apart
                // from that one, which then repeats above it: it waits only where it has room either way.
                if (header) {
                    const int together = RoomFrom(
                        page + 1, band.row, [&](int outer) { return outer < outerLevel; }, rowHeight,
                        nearOnly);
                    if (!outerFits || together == 0)
                        return together;
                    const int apart = RoomFrom(
                        page + 1, band.row, [&](int outer) { return outer < Level(band.tag); }, height,
                        nearOnly);
                    return apart == 0 ? 0 : std::max(together, apart);
                }
                return band.tag == "P" || band.tag[0] == 'g' || band.tag[0] == 'c'
                           ? Closing(page + 1, band, nearOnly)
                           : 0;
            };
            // Where the same band was printed here as though it had room on no page before the one that has
            // room now, it is so for this row too: one decision for both.
            // A row whose headers stood apart on a page before was looked ahead for from there.
            const auto opened = openedOn.find(band.row);
            const bool decidedBefore = band.tag == "r" && opened != openedOn.end() && opened->second < page;
            int near = room(true);
            if (decidedBefore && near > opened->second + Reach())
                near = 0;
            const int far = near > 0 ? near : room(false);
            // A decision for a header across holds for those printed beside it in its row of labels, where
            // that header kept to it there.
            const bool decided = std::ranges::any_of(forced, [&](const Forced& earlier) {
                const bool kept = besideHeaders.contains(earlier.tag) && keptToDecision.contains(earlier.tag);
                return (SameBand(earlier.tag, band.tag) || kept) && earlier.roomAt == far;
            });
            if (header && crosses && decided)
                keptToDecision.insert(band.tag);
            // A header that goes on with the bands beside it is not judged, but where it crosses the footer
            // and no page within reach has room for it, it may have been printed where it stands, as one
            // decision for its later prints.
            if (besideRows) {
                if (crosses && near == 0 && far > 0)
                    forced.push_back({band.tag, band.row, page, far, true});
            } else if (!crosses) {
                if (far > 0 && (near == 0 || decided))
                    forced.push_back({band.tag, band.row, page, far, true});
            } else if (near > 0 && !decided)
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
        // In a label format down a header of no height takes a label and shows nothing, so where the head of
        // a page ends is not seen.
        const bool headSeen =
            !layout_.Pitched() || std::ranges::none_of(layout_.groups, [](const Layout::Group& group) {
                return group.header == 0;
            });
        if (layout_.bodyWhen == 0) {
            for (const QString& fault : HeadingsWithoutRows(bands, page, onlyHeads, seenBefore, forced))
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
            if (next && next->tag[0] == 'c' && firstOfRows == bands.end())
                top = headTop(false);
            if (next && (waitedFor.empty() || waitedFor.back() != nextPage)) {
                waitedFor.push_back(nextPage);
                // The same band must not wait for the page that it was printed over the footer before. Below
                // headers that fill the page down to the footer it has no place to begin, and does not wait.
                // A header that crossed the footer was judged alone, while one that waits goes with its row,
                // whose room the engine decides apart: that header is not held to the decision here.
                for (const Forced& earlier : forced) {
                    if (headSeen && top < limit_ && earlier.tag[0] != 'G' && !earlier.beside &&
                        SameBand(earlier.tag, next->tag) && earlier.roomAt == nextPage)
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
            } else if (!headSeen) {
            } else if (next->tag[0] == 'G') {
                // It goes with the headers inside it and the row below them.
                const int height = layout_.OpeningHeight(next->row, FitHeight("r"), Level(next->tag));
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
                const int height =
                    brought ? layout_.OpeningHeight(next->row, FitHeight("r")) : FitHeight("r");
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
/// page, or on none before the one found for a row printed where it stood, and one that repeats on a page
/// that holds only headers.
QStringList LayoutChecker::HeadingsWithoutRows(const std::vector<Placed>& bands, int page, bool onlyHeads,
                                               const std::set<std::pair<QString, int>>& seenBefore,
                                               const std::vector<Forced>& forced) const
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
        // One decision for the row and the headers that it brings: where a row before it was printed over the
        // footer as no page within the reach had room, and the page then found, still to come, is the one
        // that has room for this row with its headers, they do not wait for it either. They are then printed
        // as they come, those inside it that the row brings with it on this page, or on a later one up to the
        // page found, where one that has no room here goes on to a page that has.
        const auto printedOn = [&](const std::vector<Placed>& on, int inner) {
            return std::ranges::any_of(on, [&](const Placed& band) {
                return band.tag == QString("G%1").arg(inner) && band.row == heading.row;
            });
        };
        const auto onThisPage = [&](int inner) {
            return layout_.groups[inner].header == 0 || !layout_.Opens(inner, heading.row) ||
                   printedOn(bands, inner) ||
                   std::ranges::any_of(std::views::iota(page + 1, room + 1), [&](int later) {
                       return later <= static_cast<int>(pages_.size()) && printedOn(pages_[later - 1], inner);
                   });
        };
        const bool decided = room > page &&
                             std::ranges::any_of(forced,
                                                 [&](const Forced& earlier) {
                                                     return earlier.tag == "r" && earlier.roomAt == room;
                                                 }) &&
                             std::ranges::all_of(std::views::iota(level + 1, groups_), onThisPage);
        if ((opens && (room == 0 || decided)) || (!opens && onlyHeads && heading.row >= 1))
            continue;
        faults += QString("page %1: %2:%3 has no row of its group below it")
                      .arg(page)
                      .arg(heading.tag)
                      .arg(heading.row);
    }
    return faults;
}

} // namespace tessaly::test
