#pragma once

#include "ui/controls/drag_list.h"
#include "ui/controls/hlb_item.h"

#include <QIcon>

#include <functional>

namespace tessaly {

class TreeRow;

/// A tree whose nodes have two lists that open separately: a double click on the picture opens the children,
/// one on the box beside it the attributes. The Right and Left keys do the same.
///
/// Rows and positions count from 0, and -1 is none. `Form::WhenChanged` reports the user's selections.
class tsHierarchicalListBox : public DragList {
public:
    explicit tsHierarchicalListBox(QWidget* parent);

    /// Shows a tree. The selection and the scroll position stay at their row numbers.
    void SetHierarchy(tsHLB_Item::List roots);
    const tsHLB_Item::List& Hierarchy() const { return roots_; }

    /// Shows the same tree again, after its nodes were changed.
    void Refresh();

    /// Inserts a node among the parent's children or attributes, or among the roots when there is no parent.
    /// A position outside the list appends.
    void AddItem(tsHLB_Item* parent, std::shared_ptr<tsHLB_Item> item, int position = -1,
                 bool attrib = false);

    /// False, and nothing changes, when the list has no such position.
    bool DeleteItem(tsHLB_Item* parent, int position, bool attrib = false);

    /// Takes the nodes' pictures from resources/ARTWORK.svg, or shows none when there is no such file.
    /// The first column is for nodes whose children are closed, the second for the open ones.
    void SetBMP(const QString& artwork, int rows, int columns);

    int CurrentItemNo() const { return SelectedRow(); }
    void SetCurrentItemNo(int row);
    int TopItemNo() const;
    void SetTopItemNo(int row);

    /// Null when there is no such row.
    tsHLB_Item* GetObject(int row) const;
    tsHLB_Item* CurrentObject() const { return GetObject(CurrentItemNo()); }

    /// Where a row's text is, in the viewport.
    QRect TextRect(int row) const;

    // The owner's callbacks. Each is optional, and an error that it raises is shown.

    /// A picture or box with nothing to open was double-clicked. Space is a double click on the picture.
    std::function<void(tsHLB_Item& node)> HLBEndItemDblClk;

    /// A node's menu is asked for, with the right button or the menu key. Its row is selected by then.
    std::function<void(tsHLB_Item& node)> HLBRButtonDown;

    /// Whether a row may be dragged; none may without this.
    std::function<bool(int row)> HLBOk2StartDrop;

    /// Whether the dragged row may be dropped on another; anywhere without this.
    std::function<bool(int dragRow, int row)> HLBOk2Drop;

    std::function<void(int dragRow, int row)> HLBDrop;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class RowDelegate;

    bool MayDrag(int row) override;
    bool MayDrop(int dragRow, int row) override;
    void Drop(int dragRow, int row) override;

    tsHLB_Item::List& ListOf(tsHLB_Item* parent, bool attrib);
    void _BuildVisibleList(const tsHLB_Item::List& items, int level, std::uint32_t lines, bool attrib);
    TreeRow RowAt(int row) const;
    void DrawItem(QPainter& painter, const QStyleOptionViewItem& option, const tsHLB_Item& node) const;
    void Toggle(const tsHLB_Item::List& list, bool& open);
    void OpenOrClose(tsHLB_Item& node, bool open);
    void ReportCurrent(const std::function<void(tsHLB_Item&)>& callback);

    tsHLB_Item::List roots_;
    tsHLB_Item::List rows_;
    QIcon strip_;
    QSize stripSize_;
    QSize cell_{0, 0}; ///< its width is also the indentation of one level
};

} // namespace tessaly
