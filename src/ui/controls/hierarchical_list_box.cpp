/*
 * Shows a tree as a flat list with one row for each visible node. roots_ holds the tree and rows_
 * the visible nodes in the order shown, so a row number of the list is also an index into rows_.
 * Changes to the tree, the artwork or the font end in Refresh(), which rebuilds rows_, the list's
 * entries and the layout details inside the nodes. The delegate looks up the node of a row again
 * whenever it measures or draws it.
 */
#include "ui/controls/hierarchical_list_box.h"

#include "ui/controls/tree_row.h"
#include "ui/forms/artwork.h"
#include "ui/forms/line_breaks.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace tessaly {

class tsHierarchicalListBox::RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(tsHierarchicalListBox& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const tsHLB_Item* node = tree_.GetObject(index.row());
        const int width = node ? TreeRow(*node, {}, tree_.cell_, option.fontMetrics).Text().right() + 2 : 0;
        return {width, std::max(tree_.cell_.height(), option.fontMetrics.height())};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (const tsHLB_Item* node = tree_.GetObject(index.row()))
            tree_.DrawItem(*painter, option, *node);
    }

private:
    const tsHierarchicalListBox& tree_;
};

tsHierarchicalListBox::tsHierarchicalListBox(QWidget* parent) : DragList(parent)
{
    setItemDelegate(new RowDelegate(*this));
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
}

void tsHierarchicalListBox::SetHierarchy(tsHLB_Item::List roots)
{
    roots_ = std::move(roots);
    Refresh();
}

void tsHierarchicalListBox::Refresh()
{
    const int current = CurrentItemNo();
    const int top = TopItemNo();
    const int left = horizontalScrollBar()->value();

    // Emptying and refilling the list would otherwise report selections that the user never made.
    const QSignalBlocker silence(this);
    clear();
    rows_.clear();
    _BuildVisibleList(roots_, 0, 0, false);
    for (const auto& node : rows_)
        addItem(node->cText); // never drawn, but screen readers and the search by typing need it
    // The scroll bars get their new ranges here; a position set earlier would be cut to the old
    // ones.
    doItemsLayout();

    SetCurrentItemNo(current);
    SetTopItemNo(top);
    horizontalScrollBar()->setValue(left);
}

void tsHierarchicalListBox::AddItem(tsHLB_Item* parent, std::shared_ptr<tsHLB_Item> item, int position,
                                    bool attrib)
{
    tsHLB_Item::List& list = ListOf(parent, attrib);
    // In a list of three, positions 0 to 2 insert before the node there, while -1 and 3 append.
    const bool inside = position >= 0 && position < std::ssize(list);
    list.insert(inside ? list.begin() + position : list.end(), std::move(item));
    Refresh();
}

bool tsHierarchicalListBox::DeleteItem(tsHLB_Item* parent, int position, bool attrib)
{
    tsHLB_Item::List& list = ListOf(parent, attrib);
    if (position < 0 || position >= std::ssize(list))
        return false;
    list.erase(list.begin() + position);
    Refresh();
    return true;
}

void tsHierarchicalListBox::SetBMP(const QString& artwork, int rows, int columns)
{
    stripSize_ = ArtworkSize(artwork);
    strip_ = stripSize_.isEmpty() ? QIcon() : Artwork(artwork);
    // A strip of 32 by 64 pixels with four rows and two columns has cells of 16 by 16. A count of
    // 0 is taken as 1 to avoid dividing by it.
    cell_ = QSize(stripSize_.width() / std::max(1, columns), stripSize_.height() / std::max(1, rows));
    Refresh();
}

void tsHierarchicalListBox::SetCurrentItemNo(int row)
{
    const QSignalBlocker silence(this);
    setCurrentRow(GetObject(row) ? row : -1, QItemSelectionModel::ClearAndSelect);
}

int tsHierarchicalListBox::TopItemNo() const
{
    return verticalScrollBar()->value();
}

void tsHierarchicalListBox::SetTopItemNo(int row)
{
    verticalScrollBar()->setValue(row);
}

// The pointer is only borrowed: once its node has left the tree, the next Refresh() drops the
// list's last hold on it.
tsHLB_Item* tsHierarchicalListBox::GetObject(int row) const
{
    return row >= 0 && row < std::ssize(rows_) ? rows_[row].get() : nullptr;
}

QRect tsHierarchicalListBox::TextRect(int row) const
{
    return GetObject(row) ? RowAt(row).Text() : QRect();
}

void tsHierarchicalListBox::changeEvent(QEvent* event)
{
    DragList::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Refresh();
}

tsHLB_Item::List& tsHierarchicalListBox::ListOf(tsHLB_Item* parent, bool attrib)
{
    return !parent ? roots_ : attrib ? parent->aAttribs : parent->aKids;
}

// Walks the tree depth first: a node, then its attributes, then its children. The lines argument
// has the bits of the vertical lines that cross the rows of this list. For a root with both lists
// filled and open, the children get level 1 and the value 1, the attributes level 2 and the value
// 3, because the line down to the children passes them.
void tsHierarchicalListBox::_BuildVisibleList(const tsHLB_Item::List& items, int level, std::uint32_t lines,
                                              bool attrib)
{
    for (const auto& node : items) {
        node->nLevel = level;
        node->nDrawLevels = lines;
        node->nWidth = fontMetrics().horizontalAdvance(OnOneLine(node->cText));
        // This compares places in the list, not nodes, so the loop variable has to stay a
        // reference.
        node->lLastItem = &node == &items.back();
        node->lAttrib = attrib;
        rows_.push_back(node);

        // The line of a level ends at the last node of its list, so the rows beneath that node go
        // without the bit.
        std::uint32_t below = node->lLastItem ? lines & ~LineOfLevel(level) : lines;
        if (node->lKidsOpen && !node->aKids.empty())
            below |= LineOfLevel(level + 1);
        if (node->lAttribsOpen)
            _BuildVisibleList(node->aAttribs, level + 2, below | LineOfLevel(level + 2), true);
        if (node->lKidsOpen)
            _BuildVisibleList(node->aKids, level + 1, below, false);
    }
}

TreeRow tsHierarchicalListBox::RowAt(int row) const
{
    return {*rows_.at(row), visualItemRect(item(row)), cell_, fontMetrics()};
}

void tsHierarchicalListBox::DrawItem(QPainter& painter, const QStyleOptionViewItem& option,
                                     const tsHLB_Item& node) const
{
    const TreeRow row(node, option.rect, cell_, option.fontMetrics);
    row.DrawStructure(painter, option.palette);

    painter.save();
    // Rows of the strip count from the bottom: with a strip 64 pixels high and cells of 16, row 1
    // starts at 48. The whole strip is painted, shifted by this much, and the clip lets one cell
    // through.
    const QPoint cellInStrip(node.lKidsOpen ? cell_.width() : 0,
                             stripSize_.height() - node.nBMRow * cell_.height());
    painter.setClipRect(row.Picture());
    strip_.paint(&painter, QRect(row.Picture().topLeft() - cellInStrip, stripSize_));

    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QRect marked = row.Text().adjusted(-2, 0, 1, 0) & option.rect;
    painter.setClipRect(marked);
    if (selected)
        painter.fillRect(marked, option.palette.highlight());
    painter.setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // The clip set above, not the drawing call, keeps long text inside the row.
    painter.drawText(row.Text(), Qt::TextDontClip, OnOneLine(node.cText));
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = marked;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    painter.restore();
}

} // namespace tessaly
