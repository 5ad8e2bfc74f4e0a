/*
 * Holds the designer's menus and toolbar as two constant tables and hands them out as spans. The
 * menu table is a flat list that forms a tree: a row names its parent by the id of a popup, and
 * `menuBar` is the root. The toolbar table gives just a command, its artwork and its spacing,
 * while captions, hints and keys stand in the menu table. Its commands all occur in the menu table
 * too, so a command that is renamed or removed has to be changed in both.
 */
#include "designer/reportwindow/menu_layout.h"

#include "engine/support/texts/designer_menus.h"

namespace tessaly {
namespace {

using enum Command;
using enum MenuEntry::Kind;
using enum Text::DesignerMenuText;

// Rows with the same parent appear in table order, even when the rows of a submenu stand between
// them: Open follows the New popup in the File menu, although seven rows of `NewMenu` come first.
// NewReport has the parent `NewMenu`, whose parent is `FileMenu`, whose parent is `menuBar`, so it
// lies two popups deep. Trailing fields that are left off take their defaults, and `nullptr` fills
// the place of the key where a help context follows, as for Close. A separator has no id of its
// own: it keeps the default, which equals `menuBar`, so an id alone does not identify a row. No
// row names `RecentFilesMenu` as its parent, so this table gives that popup no entries.
constexpr MenuEntry menus[] = {
    {menuBar, Popup, FileMenu, MenuFile, {}, nullptr, "File"},
    {FileMenu, Popup, NewMenu, MenuNew},
    {NewMenu, Item, NewReport, MenuNewReport, MenuNewReportHint, "Ctrl+N"},
    {NewMenu, Item, NewLabelReport, MenuNewLabelReport, MenuNewLabelReportHint, "Ctrl+L"},
    {NewMenu, Item, NewCrossTabReport, MenuNewCrossTabReport, MenuNewCrossTabReportHint},
    {NewMenu, Separator},
    {NewMenu, Item, ReportWizard, MenuReportWizard, MenuReportWizardHint, "Ctrl+1", "ReportWizard_000"},
    {NewMenu, Item, LabelReportWizard, MenuLabelReportWizard, MenuLabelReportWizardHint, "Ctrl+2",
     "ReportWizard_001"},
    {NewMenu, Item, CrossTabReportWizard, MenuCrossTabReportWizard, MenuCrossTabReportWizardHint, "Ctrl+3",
     "ReportWizard_002"},
    {FileMenu, Item, Open, MenuOpen, MenuOpenHint, "Ctrl+O", "File_Open"},
    {FileMenu, Separator},
    {FileMenu, Item, Save, MenuSave, MenuSaveHint, "Ctrl+S"},
    {FileMenu, Item, SaveAs, MenuSaveAs, MenuSaveAsHint},
    {FileMenu, Item, Close, MenuClose, MenuCloseHint, nullptr, "File_Close"},
    {FileMenu, Separator},
    {FileMenu, Popup, SetupMenu, MenuSetup},
    {SetupMenu, Item, ConfigureReport, MenuReport, MenuReportHint},
    {SetupMenu, Item, Sections, MenuSections, MenuSectionsHint, nullptr, "Database_000"},
    {SetupMenu, Item, PrinterSetup, MenuPrinter, MenuPrinterHint, nullptr, "File_Printer_Setup"},
    {FileMenu, Separator},
    {FileMenu, Item, Print, MenuPrint, MenuPrintHint},
    {FileMenu, Item, PrintPreview, MenuPrintPreview, MenuPrintPreviewHint},
    {FileMenu, Item, PrintExport, MenuPrintExport, MenuPrintExportHint},
    {FileMenu, Separator},
    {FileMenu, Popup, RecentFilesMenu, MenuRecentFiles, MenuRecentFilesHint},
    {FileMenu, Separator},
    {FileMenu, Item, Exit, MenuExit, MenuExitHint, "Alt+F4", "File_Exit"},

    {menuBar, Popup, EditMenu, MenuEdit},
    {EditMenu, Item, Undo, MenuUndo, MenuUndoHint, "Ctrl+Z"},
    {EditMenu, Separator},
    {EditMenu, Item, Cut, MenuCut, MenuCutHint, "Ctrl+X"},
    {EditMenu, Item, Copy, MenuCopy, MenuCopyHint, "Ctrl+C"},
    {EditMenu, Item, Paste, MenuPaste, MenuPasteHint, "Ctrl+V"},
    {EditMenu, Item, Delete, MenuDelete, MenuDeleteHint, "Ctrl+Del"},
    {EditMenu, Separator},
    {EditMenu, Item, BringToFront, MenuBringToFront, MenuBringToFrontHint, "Ctrl+F"},
    {EditMenu, Item, SendToBack, MenuSendToBack, MenuSendToBackHint, "Ctrl+B"},
    {EditMenu, Item, CenterObjects, MenuCenterObjects, MenuCenterObjectsHint, "Ctrl+E"},
    {EditMenu, Separator},
    {EditMenu, Item, SelectAll, MenuSelectAll, MenuSelectAllHint, "Ctrl+A"},
    {EditMenu, Item, SetFont, MenuSetFont, MenuSetFontHint},

    {menuBar, Item, Order, MenuOrder, MenuOrderHint},
    {menuBar, Item, Group, MenuGroup, MenuGroupHint},
    {menuBar, Item, Filter, MenuFilter, MenuFilterHint},

    {menuBar, Popup, ToolsMenu, MenuTools},
    {ToolsMenu, Popup, DrawingToolsMenu, MenuDrawingTools},
    {DrawingToolsMenu, Toggle, ToolPointer, MenuPointer, MenuPointerHint},
    {DrawingToolsMenu, Toggle, ToolLine, MenuLine, MenuLineHint},
    {DrawingToolsMenu, Toggle, ToolRectangle, MenuRectangle, MenuRectangleHint},
    {DrawingToolsMenu, Toggle, ToolEllipse, MenuEllipse, MenuEllipseHint},
    {DrawingToolsMenu, Toggle, ToolField, MenuField, MenuFieldHint},
    {DrawingToolsMenu, Toggle, ToolText, MenuText, MenuTextHint},
    {DrawingToolsMenu, Toggle, ToolPicture, MenuPicture, MenuPictureHint},
    {DrawingToolsMenu, Toggle, ToolEmbeddedSection, MenuEmbeddedSection, MenuEmbeddedSectionHint},
    {DrawingToolsMenu, Toggle, ToolGraph, MenuGraph, MenuGraphHint},
    {ToolsMenu, Separator},
    {ToolsMenu, Toggle, Grid, MenuGrid, MenuGridHint},
    {ToolsMenu, Toggle, Snap, MenuSnap, MenuSnapHint},
    {ToolsMenu, Toggle, ProofMode, MenuProofMode, MenuProofModeHint},
    {ToolsMenu, Separator},
    {ToolsMenu, Item, FieldWizard, MenuFieldWizard, MenuFieldWizardHint, "Ctrl+F5"},
    {ToolsMenu, Item, ObjectInspector, MenuObjectInspector, MenuObjectInspectorHint},

    {menuBar, Item, Variables, MenuVariables, MenuVariablesHint},

    {menuBar, Popup, WindowMenu, MenuWindow},
    {WindowMenu, Item, WindowCascade, MenuCascade, MenuCascadeHint, nullptr, "WindowCascade"},
    {WindowMenu, Item, WindowTile, MenuTileVertically, MenuTileVerticallyHint, nullptr, "WindowTile"},
    {WindowMenu, Item, WindowTileHorizontal, MenuTileHorizontally, MenuTileHorizontallyHint},

    {menuBar, Popup, HelpMenu, MenuHelp},
    {HelpMenu, Item, HelpIndex, MenuHelpIndex, MenuHelpIndexHint, "F1", "Help_Index"},
    {HelpMenu, Item, UsingHelp, MenuUsingHelp, MenuUsingHelpHint, nullptr, "Help_UsingHelp"},
    {HelpMenu, Separator},
    {HelpMenu, Item, About, MenuAbout, MenuAboutHint, nullptr, "HelpAbout"},
};

// From left to right. A row without `separatorsBefore` gets 0 and joins the group of the button
// before it. Rows that start a group name their fields, because C++ does not let one initializer
// mix named and positional values. The result is five groups, which start at Close, Print, Cut,
// the pointer and the grid, and then the proof button, set apart by two separators. When a group's
// first button is moved or removed, its separator has to pass to the button that then comes first.
constexpr ToolButton buttons[] = {
    {Close, "close"},
    {Save, "save"},
    {.command = Print, .artwork = "print", .separatorsBefore = 1},
    {PrintPreview, "preview"},
    {PrintExport, "export"},
    {.command = Cut, .artwork = "cut", .separatorsBefore = 1},
    {Copy, "copy"},
    {Paste, "paste"},
    {.command = ToolPointer, .artwork = "pointer", .separatorsBefore = 1},
    {ToolLine, "line"},
    {ToolRectangle, "rectangle"},
    {ToolEllipse, "ellipse"},
    {ToolField, "field"},
    {ToolText, "text"},
    {ToolPicture, "picture"},
    {ToolEmbeddedSection, "embedded_section"},
    {ToolGraph, "graph"},
    {.command = Grid, .artwork = "grid", .separatorsBefore = 1},
    {CenterObjects, "center"},
    {Snap, "snap"},
    {.command = ProofMode, .artwork = "proof", .separatorsBefore = 2},
};

} // namespace

// The span points into a constant table that lasts as long as the program, so a caller may keep it
// or pointers to its rows.
std::span<const MenuEntry> MenuLayout()
{
    return menus;
}

std::span<const ToolButton> ToolBarLayout()
{
    // The span takes its length from the array, so a new row needs no count to be changed.
    return buttons;
}

} // namespace tessaly
