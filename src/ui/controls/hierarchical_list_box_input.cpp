/*
 * Turns mouse and key events into opened or closed lists, menu requests and drags, with the
 * owner's callbacks deciding or informed. Toggle() is where a list's state is flipped, followed by
 * the Refresh() that makes it visible; for an empty list it calls HLBEndItemDblClk instead.
 */
#include "ui/controls/hierarchical_list_box.h"

#include "engine/support/errors.h"
#include "ui/controls/tree_row.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tessaly {

void tsHierarchicalListBox::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, since ReportCurrent() looks up the row that is selected after the
    // press.
    DragList::mousePressEvent(event);
    if (event->button() == Qt::RightButton)
        ReportCurrent(HLBRButtonDown);
}

void tsHierarchicalListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second of two quick right clicks arrives as a double click, and asks for the menu like
    // the first.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    tsHLB_Item* node = CurrentObject();
    if (!node)
        return;
    const TreeRow row = RowAt(CurrentItemNo());
    if (row.IsOnPicture(event->pos().x()))
        Toggle(node->aKids, node->lKidsOpen);
    else if (row.IsOnAttributeBox(event->pos().x()))
        Toggle(node->aAttribs, node->lAttribsOpen);
}

void tsHierarchicalListBox::contextMenuEvent(QContextMenuEvent* event)
{
    // A request by mouse was already answered in mousePressEvent(); answering it here too would
    // call the owner twice.
    if (event->reason() == QContextMenuEvent::Keyboard)
        ReportCurrent(HLBRButtonDown);
}

void tsHierarchicalListBox::keyPressEvent(QKeyEvent* event)
{
    tsHLB_Item* node = CurrentObject();
    if (node && (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left))
        OpenOrClose(*node, event->key() == Qt::Key_Right);
    else if (node && event->key() == Qt::Key_Space)
        Toggle(node->aKids, node->lKidsOpen);
    else
        DragList::keyPressEvent(event);
}

bool tsHierarchicalListBox::MayDrag(int row)
{
    return HLBOk2StartDrop && HLBOk2StartDrop(row);
}

bool tsHierarchicalListBox::MayDrop(int dragRow, int row)
{
    return !HLBOk2Drop || HLBOk2Drop(dragRow, row);
}

void tsHierarchicalListBox::Drop(int dragRow, int row)
{
    if (HLBDrop)
        HLBDrop(dragRow, row);
}

void tsHierarchicalListBox::Toggle(const tsHLB_Item::List& list, bool& open)
{
    if (list.empty()) {
        ReportCurrent(HLBEndItemDblClk);
        return;
    }
    open = !open;
    Refresh();
}

/// One list for each key press, so that the two can be reached separately.
void tsHierarchicalListBox::OpenOrClose(tsHLB_Item& node, bool open)
{
    // On a closed node with both lists filled, the first Right opens the children and the second
    // the attributes; Left closes them in the same order.
    if (!node.aKids.empty() && node.lKidsOpen != open)
        Toggle(node.aKids, node.lKidsOpen);
    else if (!node.aAttribs.empty() && node.lAttribsOpen != open)
        Toggle(node.aAttribs, node.lAttribsOpen);
}

void tsHierarchicalListBox::ReportCurrent(const std::function<void(tsHLB_Item&)>& callback)
{
    if (!callback || !CurrentObject())
        return;
    // This copy keeps the node alive if the callback removes it from the tree.
    const std::shared_ptr<tsHLB_Item> node = rows_[CurrentItemNo()];
    Contained([&] { callback(*node); });
}

} // namespace tessaly
