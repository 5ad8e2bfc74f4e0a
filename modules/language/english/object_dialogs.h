/*
 * Gives the English text of the dialogs that change objects on a band: borders, shadows, line
 * styles, alignment, position and size, and the choice of a picture. The alignment entries fall
 * into two kinds that the wording must keep apart. Some measure from the margins or the band, and
 * the others take the last selected object as the model, so the order of selection decides the
 * result and the user has to be told so.
 */
#pragma once

#include "engine/support/texts/object_dialogs.h"
#include "wording.h"

namespace tessaly::english {

// The picture entries come in pairs, a name for the file type and its patterns, with a semicolon
// between patterns. PicturePatterns must remain the sum of the single lists: its nine patterns are
// those of BMP, PNG, GIF, TGA and WebP, one each, plus two for JPEG and two for TIFF. A format
// added as a pair but not there would be hidden while "All pictures" is chosen. The patterns are
// not prose, so a translation leaves them as they are. The shadow has eight directions and each
// text names its own, so a swapped pair would mislead without any error.
inline constexpr Wording object_dialogs[] = {
    {Text::ApplyToAll, "Apply to All"},

    {Text::HideShadow, "Sample without shadow"},
    {Text::UseShadowColour, "Use the Shadow's Colour"},
    {Text::TopSide, "Give the top side this line and colour"},
    {Text::BottomSide, "Give the bottom side this line and colour"},
    {Text::LeftSide, "Give the left side this line and colour"},
    {Text::RightSide, "Give the right side this line and colour"},
    {Text::AllSides, "Give all sides this line and colour"},
    {Text::NoSides, "Remove the lines from all sides"},

    {Text::UseBorderColour, "Use the Border's Colour"},
    {Text::ShadowUpLeft, "Move the shadow up and left"},
    {Text::ShadowUp, "Move the shadow up"},
    {Text::ShadowUpRight, "Move the shadow up and right"},
    {Text::ShadowLeft, "Move the shadow left"},
    {Text::ShadowRight, "Move the shadow right"},
    {Text::ShadowDownLeft, "Move the shadow down and left"},
    {Text::ShadowDown, "Move the shadow down"},
    {Text::ShadowDownRight, "Move the shadow down and right"},

    {Text::LineStyleCaption, "Line Style"},
    {Text::FieldGroup, "Field"},
    {Text::FieldOptionsGroup, "Alignment and printing"},
    {Text::TextAlignCaption, "Text Alignment"},

    {Text::AlignObjects, "Align"},
    {Text::AlignBandLeft, "To the left margin"},
    {Text::AlignBandRight, "To the right margin"},
    {Text::AlignBandTop, "To the top of the band"},
    {Text::AlignBandBottom, "To the bottom of the band"},
    {Text::AlignLeftEdges, "Left edges with the last selected"},
    {Text::AlignRightEdges, "Right edges with the last selected"},
    {Text::AlignTopEdges, "Top edges with the last selected"},
    {Text::AlignBottomEdges, "Bottom edges with the last selected"},
    {Text::AlignCentresAcross, "Centre horizontally on the last selected"},
    {Text::AlignCentresDown, "Centre vertically on the last selected"},
    {Text::AlignSameSize, "Same size as the last selected"},
    {Text::AlignSameHeight, "Same height as the last selected"},
    {Text::AlignSameWidth, "Same width as the last selected"},
    {Text::AlignBandCentreDown, "Centre vertically in the band"},
    {Text::AlignBandCentreAcross, "Centre horizontally in the band"},
    {Text::AlignEvenly, "Side by side from the left margin"},

    {Text::PositionAndSize, "Position and Size"},
    {Text::PositionLeft, "Left"},
    {Text::PositionTop, "Top"},
    {Text::Pixels, "Pixels"},

    {Text::PictureSourceGroup, "Source"},
    {Text::PictureFromFile, "A file"},
    {Text::PictureFromFileExpression, "An expression that gives a file name"},
    {Text::PictureFromImageExpression, "An expression that gives the image"},
    {Text::PictureExpressionCaption, "Picture Expression"},
    {Text::PictureFormatGroup, "Format"},
    {Text::PictureFormatAutomatic, "Automatic"},

    {Text::ChoosePicture, "Choose a Picture"},
    {Text::PictureFiles, "All pictures"},
    {Text::PicturePatterns, "*.bmp;*.png;*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.tga;*.webp"},
    {Text::BmpFiles, "BMP pictures"},
    {Text::BmpPatterns, "*.bmp"},
    {Text::PngFiles, "PNG pictures"},
    {Text::PngPatterns, "*.png"},
    {Text::JpegFiles, "JPEG pictures"},
    {Text::JpegPatterns, "*.jpg;*.jpeg"},
    {Text::GifFiles, "GIF pictures"},
    {Text::GifPatterns, "*.gif"},
    {Text::TiffFiles, "TIFF pictures"},
    {Text::TiffPatterns, "*.tif;*.tiff"},
    {Text::TgaFiles, "TGA pictures"},
    {Text::TgaPatterns, "*.tga"},
    {Text::WebPFiles, "WebP pictures"},
    {Text::WebPPatterns, "*.webp"},
};

} // namespace tessaly::english
