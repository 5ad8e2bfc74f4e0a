#pragma once

// Texts of the shared controls, the font and file dialogs and the help viewer.

namespace tessaly::Text {

enum ControlText {
    SelectEntryTip = 7100,
    SelectAllEntriesTip = 7101,
    RemoveEntryTip = 7102,
    RemoveAllEntriesTip = 7103,

    FileNotWritable = 7104,

    FontDialogCaption = 7110,
    FontFaceLabel = 7111,
    FontSizeLabel = 7112,
    BoldFontChoice = 7113,
    ItalicFontChoice = 7114,
    UnderlineFontChoice = 7115,
    StrikeOutFontChoice = 7116,
    FontColorButton = 7117,
    FontColorCaption = 7118,
    FontSampleLetters = 7119,
    BadFontSize = 7120,

    HelpViewerCaption = 7130,
    HelpBackButton = 7131,
    HelpForwardButton = 7132,
    HelpIndexButton = 7133,
    HelpPageMissingTitle = 7134,
    HelpPageMissing = 7135,
};

} // namespace tessaly::Text
