/*
 * Shows data sources and their tables as a tree and runs the popup of the row that is clicked.
 * Rows are made recursively from the objects that Roots answers. Commands report additions and
 * removals through AddChild and DeleteChild, which rebuild the whole tree and carry over which
 * rows were open.
 */
#include "designer/datasourcedesign/data_source_tree.h"

#include <QPointer>

#include <map>
#include <memory>
#include <utility>

namespace tessaly {
namespace {

constexpr int pictureRows = 5;
constexpr int pictureColumns = 2;

tsHLB_Item::List RowsFor(DesignObject parent, const DesignObjects& objects)
{
    tsHLB_Item::List rows;
    for (const DesignObject& object : objects)
        rows.push_back(std::make_shared<tsSectionCfgItem>(parent, object));
    return rows;
}

// Visits a row before its attributes and children. The cast needs lists of tsSectionCfgItem, as
// RowsFor makes them.
template <class Visit>
void ForEachRow(const tsHLB_Item::List& rows, const Visit& visit)
{
    for (const auto& row : rows) {
        visit(static_cast<tsSectionCfgItem&>(*row));
        ForEachRow(row->aAttribs, visit);
        ForEachRow(row->aKids, visit);
    }
}

} // namespace

// RowsFor constructs further items, so one item builds its whole subtree. The recursion ends at
// objects without attributes and children.
tsSectionCfgItem::tsSectionCfgItem(DesignObject parent, DesignObject object)
    : tsHLB_Item(DataSourceObjectTitle(object), DataSourceBMPRow(object)), oParent(parent), oChild(object)
{
    aAttribs = RowsFor(object, Attributes(object));
    aKids = RowsFor(object, Children(object));
}

DataSourceTree::DataSourceTree(QWidget* parent) : tsHierarchicalListBox(parent)
{
    SetBMP("trees/sections", pictureRows, pictureColumns);
    HLBRButtonDown = [this](tsHLB_Item& row) { ShowPopUp(static_cast<tsSectionCfgItem&>(row).oChild); };
}

DesignObject DataSourceTree::ObjectAt(int row) const
{
    const auto* item = static_cast<const tsSectionCfgItem*>(GetObject(row));
    return item ? item->oChild : DesignObject{};
}

// The first matching row wins; without a match the current row stays as it is.
bool DataSourceTree::SelectObject(DesignObject object)
{
    for (int row = 0; row < count(); ++row) {
        if (ObjectAt(row) == object) {
            SetCurrentItemNo(row);
            return true;
        }
    }
    return false;
}

void DataSourceTree::Refresh()
{
    // Unlike Rebuild, this does not carry over which rows were open.
    SetHierarchy(BuildHierarchy());
}

void DataSourceTree::AddChild(DesignObject, DesignObject, std::optional<int>, bool)
{
    addedOrDeleted_ = true;
    Rebuild();
}

void DataSourceTree::DeleteChild(DesignObject, int, bool)
{
    addedOrDeleted_ = true;
    Rebuild();
}

tsHLB_Item::List DataSourceTree::BuildHierarchy() const
{
    // Until Roots is set, the tree is empty.
    return Roots ? RowsFor({}, Roots()) : tsHLB_Item::List{};
}

void DataSourceTree::Rebuild()
{
    // The old rows' objects may be gone, so they are only compared.
    std::map<DesignObject, const tsHLB_Item*> oldRows;
    // An object that appears in several rows keeps only the row visited last.
    ForEachRow(Hierarchy(), [&](const tsSectionCfgItem& row) { oldRows[row.oChild] = &row; });

    tsHLB_Item::List roots = BuildHierarchy();
    ForEachRow(roots, [&](tsSectionCfgItem& row) {
        const auto old = oldRows.find(row.oChild);
        if (old == oldRows.end())
            return;
        // A list that has gained or lost an entry opens, to show it.
        row.lKidsOpen = old->second->lKidsOpen || old->second->aKids.size() != row.aKids.size();
        // A closed list that had two entries and now has three, or one, is opened; with an
        // unchanged count it stays closed.
        row.lAttribsOpen = old->second->lAttribsOpen || old->second->aAttribs.size() != row.aAttribs.size();
    });
    // Comes last, because oldRows points into the hierarchy that is replaced here.
    SetHierarchy(std::move(roots));
}

void DataSourceTree::ShowPopUp(DesignObject object)
{
    // Cleared before the popup, since AddChild and DeleteChild set it while the command runs.
    addedOrDeleted_ = false;
    // The command may destroy this tree. The pointer then turns null, and no member may be touched
    // any more.
    const QPointer alive(this);
    const bool changed = ShowMenuOptions(*this, MenuOptions ? MenuOptions(object) : MenuOptionList{});
    if (!alive)
        return;
    // Done before WhenPopUpEnded, so that its receiver finds the new rows.
    Rebuild();
    if (WhenPopUpEnded)
        WhenPopUpEnded({.changed = changed || addedOrDeleted_, .addedOrDeleted = addedOrDeleted_});
}

} // namespace tessaly
