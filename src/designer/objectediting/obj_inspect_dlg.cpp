/*
 * Builds a tree of rows from a section and opens a context menu for the row that is right-clicked.
 * Refresh() has _BuildHierarchy walk the bands, gives each object a row through RowOf and nests
 * its settings below it through _AddAttributes. Every row is a tsObjInspItem, whose two pointers
 * tell the click handler what the row stands for. The tree is a snapshot: bands and objects may go
 * while their rows remain, so rows and dialog hold guarded pointers.
 */
#include "designer/objectediting/obj_inspect_dlg.h"

#include "designer/context/designer_context.h"
#include "designer/context/section_editor.h"
#include "designer/objectediting/menu_system.h"
#include "engine/drawobjects/attribute_tree.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/model/section.h"
#include "engine/support/texts/crosstab.h"
#include "engine/support/texts/object_editing.h"
#include "ui/controls/hierarchical_list_box.h"

#include <array>

namespace tessaly {

namespace {

using namespace forms;

constexpr Control controls[] = {
    {"TheListBox1", Custom<tsHierarchicalListBox>, {4, 4, 304, 177}, GrowsWide | GrowsTall},
    {"CloseBtn", Button, {254, 185, 54, 14}, Text::Close, Default | MovesRight | MovesDown},
};

/// The rows of the strip of pictures.
enum RowPicture { AttributePicture = 1, ObjectPicture = 2, BandPicture = 3 };

/// Stands for a band, for an object, or for neither.
struct tsObjInspItem : tsHLB_Item {
    tsObjInspItem(QString text, RowPicture picture) : tsHLB_Item(std::move(text), picture, true, false) {}

    // At most one of the two is set. Both stay null in the row of a setting, and a pointer turns
    // null when its target is destroyed, so a stale row is treated like a row without a menu.
    GuardedPtr<tsBand> band;
    GuardedPtr<tsRectangle> object;
};

// Field and FixedField share one name. A value without a case leaves the switch and yields the
// internal error text.
Phrase ObjectType(DrawObjectType type)
{
    switch (type) {
    case DrawObjectType::Ellipse: return Text::EllipseObject;
    case DrawObjectType::Field:
    case DrawObjectType::FixedField: return Text::FieldObject;
    case DrawObjectType::Line: return Text::LineObject;
    case DrawObjectType::Picture: return Text::PictureObject;
    case DrawObjectType::Rectangle: return Text::RectangleObject;
    case DrawObjectType::Text: return Text::TextObject;
    case DrawObjectType::EmbeddedSection: return Text::FrameObject;
    case DrawObjectType::ColField: return Text::CrossTabColumnField;
    case DrawObjectType::SumField: return Text::CrossTabSumField;
    case DrawObjectType::RowField: return Text::CrossTabRowField;
    case DrawObjectType::TotalField: return Text::CrossTabTotalField;
    case DrawObjectType::TagField: return Text::CrossTabTagField;
    case DrawObjectType::Graph: return Text::GraphObject;
    }
    return internalErrorText;
}

// Works depth first: back() is the row just appended, and it becomes the parent for the children
// of that attribute. An empty list ends the recursion.
void _AddAttributes(tsHLB_Item& parent, const ObjectAttributeTree& attributes)
{
    for (const ObjectAttribute& attribute : attributes) {
        parent.aAttribs.push_back(std::make_shared<tsObjInspItem>(attribute.text, AttributePicture));
        _AddAttributes(*parent.aAttribs.back(), attribute.children);
    }
}

std::shared_ptr<tsHLB_Item> RowOf(tsRectangle& object)
{
    auto row = std::make_shared<tsObjInspItem>(ObjectType(object.ObjType()).Words(), ObjectPicture);
    row->object = &object;
    _AddAttributes(*row, object.Attributes());
    return row;
}

// Objects go into aKids, while their settings go into aAttribs. Bands and objects keep the order
// in which the section holds them.
tsHLB_Item::List _BuildHierarchy(const tsSection& section)
{
    tsHLB_Item::List rows;
    for (const auto& band : section.aBands) {
        auto row = std::make_shared<tsObjInspItem>(band->cCaption, BandPicture);
        row->band = band.get();
        for (const auto& object : band->aObjList)
            row->aKids.push_back(RowOf(*object));
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

constexpr FormTable tsObjInspectDialog{
    "tsObjInspectDlg", {312, 203}, Text::ObjectInspectorCaption, controls, "Object Inspector"};

tsObjInspectDlg::tsObjInspectDlg(QWidget* owner, tsSection& section)
    : DialogWindow(tsObjInspectDialog, owner), section_(&section)
{
    auto& tree = Get<tsHierarchicalListBox>("TheListBox1");
    tree.SetBMP("trees/inspector", 3, 2);
    tree.HLBRButtonDown = [this](const tsHLB_Item& node) { HLBRButtonDown(node); };
    WhenClicked("CloseBtn", [this] { EndDialog(Rejected); });
    tsObjInspectDlg::Refresh();
}

void tsObjInspectDlg::Refresh()
{
    // A section that is gone gives an empty list, which clears the tree.
    Get<tsHierarchicalListBox>("TheListBox1")
        .SetHierarchy(section_ ? _BuildHierarchy(*section_) : tsHLB_Item::List());
}

void tsObjInspectDlg::HLBRButtonDown(const tsHLB_Item& node)
{
    // The cast to a reference throws if the row is of another type, so every row of this tree must
    // be made as a tsObjInspItem.
    const auto& row = dynamic_cast<const tsObjInspItem&>(node);
    // Each step passes a null on: without a section there is no designer, without a designer no
    // editor, and without an editor the click does nothing.
    const DesignerContext* designer = section_ ? DesignerOf(section_->oTsReport) : nullptr;
    SectionEditor* editor = designer ? designer->CurrentEditor() : nullptr;
    if (editor && row.band)
        editor->DisplayBandMenu(*row.band, {});
    else if (editor && row.object)
        tsDOMenuSystem(*section_, std::array{row.object.get()}, *this, tsDOMenuSystem::EditActions::LeftOut)
            .Show();
}

} // namespace tessaly
