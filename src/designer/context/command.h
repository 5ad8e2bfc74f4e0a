/*
 * Gives the designer's menus and their entries fixed integer codes, which SectionEditor::Allows
 * also takes. Each value is written out, so an entry can be moved or added without shifting the
 * others. The menu codes lie between 27260 and 27334 with gaps, and the codes for recent files lie
 * well apart from them.
 */
#pragma once

namespace tessaly {

/// The entries of the designer's menus. Hosts find them by these numbers.
enum class Command : int {
    FileMenu = 27260,
    NewMenu = 27261,
    NewReport = 27262,
    NewLabelReport = 27263,
    NewCrossTabReport = 27264,
    ReportWizard = 27266,
    LabelReportWizard = 27267,
    CrossTabReportWizard = 27268,
    Open = 27269,
    Save = 27271,
    SaveAs = 27272,
    Close = 27273,
    SetupMenu = 27275,
    ConfigureReport = 27276,
    Sections = 27277,
    PrinterSetup = 27278,
    Print = 27282,
    PrintPreview = 27283,
    PrintExport = 27284,
    RecentFilesMenu = 27286,
    NoRecentFiles = 27287,
    Exit = 27289,

    // The codes run on from one menu to the next, here from 27289 to 27290, so a new entry needs a
    // number that is still unused.
    EditMenu = 27290,
    Undo = 27291,
    Cut = 27293,
    Copy = 27294,
    Paste = 27295,
    Delete = 27296,
    BringToFront = 27298,
    SendToBack = 27299,
    CenterObjects = 27300,
    SelectAll = 27302,
    SetFont = 27303,

    Order = 27304,
    Group = 27305,
    Filter = 27306,

    ToolsMenu = 27307,
    DrawingToolsMenu = 27308,
    ToolPointer = 27309,
    ToolLine = 27310,
    ToolRectangle = 27311,
    ToolEllipse = 27312,
    ToolField = 27313,
    ToolText = 27314,
    ToolPicture = 27315,
    ToolEmbeddedSection = 27316,
    ToolGraph = 27317,
    Grid = 27319,
    Snap = 27320,
    ProofMode = 27321,
    FieldWizard = 27323,
    ObjectInspector = 27324,

    Variables = 27325,

    WindowMenu = 27326,
    WindowCascade = 27327,
    WindowTile = 27328,
    WindowTileHorizontal = 27329,

    HelpMenu = 27330,
    HelpIndex = 27331,
    UsingHelp = 27332,
    About = 27334,

    /// These and the numbers between them open the rows of the host's `aQuickFiles`.
    FirstRecentFile = 445,
    // Inclusive, which makes 457 - 445 + 1 = 13 rows. The numbers between have no names and are
    // reached by a cast, which the fixed underlying type int permits.
    LastRecentFile = 457,
};

} // namespace tessaly
