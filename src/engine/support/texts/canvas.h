#pragma once

// The texts of the design canvas. Each entry of a band's popup is followed by its description.

namespace tessaly::Text {

enum CanvasText {
    BandEject = 4512,
    BandEjectHelp = 4513,
    BandEjectWhen = 4514,
    BandEjectWhenHelp = 4515,
    BandFixedSize = 4516,
    BandFixedSizeHelp = 4517,
    BandSkipIfEmpty = 4518,
    BandSkipIfEmptyHelp = 4519,
    BandPrintWhen = 4520,
    BandPrintWhenHelp = 4521,
    BandSetSize = 4522,
    BandSetSizeHelp = 4523,
    BandOnEveryPage = 4524,
    BandOnEveryPageHelp = 4525,
    BandSelectAll = 4526,
    BandSelectAllHelp = 4527,

    // Captions of the expression builder.
    FieldExpressionCaption = 4644,
    EjectWhenCaption = 4656,

    // Pasting objects that name data of another section.
    PasteCaption = 7900,
    PastedExpressionsFail = 7901,
};

} // namespace tessaly::Text
