/*
 * Lists captions, choices and file patterns by their use and not by number; a run of values can
 * cross a blank line, as from NoSides, 7305, to ShadowUpLeft, 7306.
 */
#pragma once

// The texts of the draw objects' option dialogs.

namespace tessaly::Text {

enum ObjectDialogText {
    ApplyToAll = 4533,

    HideShadow = 4601,
    UseShadowColour = 4935,
    TopSide = 7300,
    BottomSide = 7301,
    LeftSide = 7302,
    RightSide = 7303,
    AllSides = 7304,
    NoSides = 7305,

    UseBorderColour = 4934,
    // Eight directions, row by row around a middle that has no text: 7306 to 7308 above, 7309 and
    // 7310 beside, 7311 to 7313 below.
    ShadowUpLeft = 7306,
    ShadowUp = 7307,
    ShadowUpRight = 7308,
    ShadowLeft = 7309,
    ShadowRight = 7310,
    ShadowDownLeft = 7311,
    ShadowDown = 7312,
    ShadowDownRight = 7313,

    LineStyleCaption = 4604,
    FieldGroup = 4592,
    FieldOptionsGroup = 4623,
    TextAlignCaption = 4624,

    // These fill 5569 to 5585 but are not listed in that order, so adding one to a value does not
    // lead to the next entry: AlignBandLeft is 5575 and AlignBandRight 5577.
    AlignObjects = 5569,
    AlignBandLeft = 5575,
    AlignBandRight = 5577,
    AlignBandTop = 5572,
    AlignBandBottom = 5571,
    AlignLeftEdges = 5574,
    AlignRightEdges = 5576,
    AlignTopEdges = 5578,
    AlignBottomEdges = 5570,
    AlignCentresAcross = 5573,
    AlignCentresDown = 5579,
    AlignSameSize = 5584,
    AlignSameHeight = 5585,
    AlignSameWidth = 5583,
    AlignBandCentreDown = 5581,
    AlignBandCentreAcross = 5580,
    AlignEvenly = 5582,

    PositionAndSize = 4745,
    PositionLeft = 4741,
    PositionTop = 4743,
    Pixels = 4742,

    PictureSourceGroup = 4606,
    PictureFromFile = 4735,
    PictureFromFileExpression = 4734,
    PictureFromImageExpression = 4733,
    PictureExpressionCaption = 4732,
    PictureFormatGroup = 7314,
    PictureFormatAutomatic = 7315,

    // The chooser of picture files: each kind of file, and the patterns that find it.
    ChoosePicture = 4503,
    // This pair differs from those below, where the patterns are one above the files, as with 4718
    // and 4719 for BMP. Here the files are 4506 and the patterns 4504, so the one cannot be
    // reckoned from the other.
    PictureFiles = 4506,
    PicturePatterns = 4504,
    BmpFiles = 4718,
    BmpPatterns = 4719,
    PngFiles = 4720,
    PngPatterns = 4721,
    JpegFiles = 4722,
    JpegPatterns = 4723,
    GifFiles = 4724,
    GifPatterns = 4725,
    TiffFiles = 4726,
    TiffPatterns = 4727,
    TgaFiles = 4728,
    TgaPatterns = 4729,
    WebPFiles = 4730,
    WebPPatterns = 4731,
};

} // namespace tessaly::Text
