#pragma once

#include "designer/context/command_window.h"
#include "designer/datasourcedesign/design_nodes.h"
#include "ui/controls/hierarchical_list_box.h"

#include <functional>
#include <optional>

namespace tessaly {

/// A row of a `DataSourceTree`.
struct tsSectionCfgItem : tsHLB_Item {
    /// With rows for the object's attributes and children, all open.
    tsSectionCfgItem(DesignObject parent, DesignObject object);

    DesignObject oParent; ///< the object of the row above it in the tree; none for a root
    DesignObject oChild;  ///< its own
};

/// The tree of sections, data sources and tables, with their popups, for use as `Custom<DataSourceTree>`.
/// The owner says what the roots are and calls `Refresh`; commands keep the tree in step from then on.
///
/// Every change builds the rows anew from the objects, so none outlives its object. An owner that destroys
/// what is shown calls `Refresh` before the user can act again.
class DataSourceTree : public tsHierarchicalListBox, public CommandWindow {
public:
    /// What a popup command has done.
    struct Outcome {
        bool changed = false;        ///< anything at all
        bool addedOrDeleted = false; ///< an object of the tree
    };

    explicit DataSourceTree(QWidget* parent);

    /// Sections, or one data source. The tree is empty without this.
    std::function<DesignObjects()> Roots;
    /// The popup of an object; an empty list shows none.
    std::function<MenuOptionList(DesignObject object)> MenuOptions = GetMenuOptions;
    /// Called after every popup, when the tree is up to date again.
    std::function<void(Outcome outcome)> WhenPopUpEnded;

    /// None when there is no such row.
    DesignObject ObjectAt(int row) const;
    DesignObject SelectedObject() const { return ObjectAt(CurrentItemNo()); }
    /// False when the object is not on view.
    bool SelectObject(DesignObject object);

    QWidget* Widget() override { return this; }
    /// Shows the roots with all rows open.
    void Refresh() override;
    /// Both are told once the objects have changed, and leave closed what the user has closed.
    void AddChild(DesignObject parent, DesignObject child, std::optional<int> position,
                  bool asAttribute) override;
    void DeleteChild(DesignObject parent, int position, bool asAttribute) override;

private:
    tsHLB_Item::List BuildHierarchy() const;
    void Rebuild();
    void ShowPopUp(DesignObject object);

    bool addedOrDeleted_ = false;
};

} // namespace tessaly
