#pragma once

// The checks of the pages of a random layout, in two parts: what the texts of a page must be, and where the
// page leaves room.

#include "engine/model/layout_random.h"

#include <QRectF>

#include <functional>
#include <map>
#include <vector>

namespace tessaly::test {

/// How many pages ahead a band looks for room before it is printed where it is, as the README promises.
inline int Reach()
{
    return qEnvironmentVariableIsSet("TESSALY_LAYOUT_REACH")
               ? qEnvironmentVariableIntValue("TESSALY_LAYOUT_REACH")
               : 10;
}

inline bool IsHeading(const QString& tag)
{
    return tag == "H" || tag[0] == 'G';
}
/// A line of a header that grows is of the header.
inline bool IsHeading(const Placed& band)
{
    return IsHeading(band.tag == "~" ? band.of : band.tag);
}
/// The rows of the child section are all printed by its body.
inline bool SameBand(const QString& tag, const QString& other)
{
    return tag == other || (tag[0] == 'c' && other[0] == 'c');
}
inline int Level(const QString& tag)
{
    return tag.mid(1).toInt();
}

class LayoutChecker {
public:
    LayoutChecker(const Layout& layout, const std::vector<std::vector<Placed>>& texts)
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
    int RoomFrom(int first, int row, const std::function<bool(int)>& goesOn, int height, bool nearOnly = true,
                 bool inColumns = true) const;

    /// A row below the headers that it brings, whose groups go on only if it does not begin them.
    int WithHeaders(int first, int row, bool nearOnly = true) const;

    /// A row below the headers that it brings from that level inwards, and those of the groups around, on the
    /// page `first`: a header does not wait pages for its row where it can stand apart.
    int Inward(int first, int level, int row) const;

    /// A row alone, below the headers of all its groups, or in columns down below those that it does not
    /// bring, which may stand at the foot of the column before.
    int Alone(int first, int row, bool brings, bool nearOnly = true) const;

    /// A band that closes a group, or a row of the child section, below the headers of the groups around it,
    /// which go on until their footers have printed; the closing band after the last row is below none.
    int Closing(int first, const Placed& band, bool nearOnly = true) const;

    /// Whether a line of a text that grows may run into the footer's words: where it is the first of its text
    /// on its page and no page within the reach has room for it below its head, the text goes on a line a
    /// page. Where the height of the head is not known, the line only needs to stand below nothing but
    /// headers and its own band.
    bool LineHasRoomNowhere(std::size_t index, const Placed& line, const Placed& footer) const;
    /// Whether a line of a text that grows may stand below the footer's line, even off the paper: where it
    /// goes on below nothing but the head, and the head of none of twice the reach of pages after its own
    /// lets it begin above, as the README says, even below the least head that they may have.
    bool LineBeginsOnNoPage(std::size_t index, const Placed& line) const;
    /// Whether no line of the same text is above it on its page.
    bool FirstOfItsText(std::size_t index, const Placed& line) const;
    /// Whether only headers and its own band are above it in its column.
    bool BelowHeadersOnly(std::size_t index, const Placed& line) const;
    /// Whether the head of a page above the line is known: where no header that repeats grows.
    bool HeadKnownAbove(const Placed& line) const;
    /// Where the line would begin on that page, below its head.
    int LinePlace(int page, const Placed& line) const;

    void NothingOverAnother();

    static QString Name(const Placed& text) { return text.tag == "~" ? "~" + text.of : text.tag; }

    /// Each band begins in the print area, and every text is on the sheet: a row that has room on no page
    /// runs off the print area, but begins at the top of one.
    void OnThePaper();

    void EveryRowOnceAndWhole();

    /// Rows, and the rows of the child section after them, follow one another down the page, across a row
    /// of labels, and from one column to the next; the lines of a text that grows go on in its next column or
    /// label when the page cuts it.
    void InOrder();

    void InOrder(bool lines, const std::function<bool(const Placed&, const Placed&)>& reading);

    /// A band that ejects is the last of its page but the footer, or in columns down the last of its column.
    void EjectsEndTheirPage();

    /// A band that was printed over the footer as though no page had room, with the first page that had.
    struct Forced {
        QString tag;
        int row;
        int page;
        int roomAt;
        /// A row across that fits where it stands, beside a header that crosses the footer: whether the
        /// header was printed where it stands alone or with the row is not seen, so it may be either. (A
        /// header beside bands of the rows is marked so too, and headers are not held to a later wait in any
        /// case.)
        bool beside = false;
    };

    /// A band crosses the footer only where no page within the reach has room for it, and a page holds only
    /// headers only where what comes next has no room on it.
    void Fits();
    QStringList HeadingsWithoutRows(const std::vector<Placed>& bands, int page, bool onlyHeads,
                                    const std::set<std::pair<QString, int>>& seenBefore,
                                    const std::vector<Forced>& forced) const;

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

} // namespace tessaly::test
