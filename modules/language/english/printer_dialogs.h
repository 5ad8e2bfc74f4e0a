/*
 * English wording for the print and print setup dialogs: printer, paper, orientation, page range
 * and copies.
 */
#pragma once

#include "engine/support/texts/printer_dialogs.h"
#include "wording.h"

namespace tessaly::english {

// The access keys are all different, which is why some fall inside a word: "Si&ze:" leaves S to
// "&Source:", and "P&ortrait" leaves P to "&Print". Check a new label against the whole table.
// RangeBackwards fits a range such as 5 to 3; 5 to 5 is one page and not backwards, and an empty
// last page means printing to the end.
inline constexpr Wording printer_dialogs[] = {
    {Text::PrintDialogCaption, "Print"},
    {Text::SetupDialogCaption, "Print Setup"},
    {Text::PrintButton, "&Print"},

    {Text::PrinterGroup, "Printer"},
    {Text::PrinterNameLabel, "&Name:"},
    {Text::PrintToFileBox, "Print to a PDF f&ile"},

    {Text::PaperGroup, "Paper"},
    {Text::PaperSizeLabel, "Si&ze:"},
    {Text::PaperBinLabel, "&Source:"},
    {Text::PaperOfReport, "As set in the report"},
    {Text::OrientationGroup, "Orientation"},
    {Text::PortraitChoice, "P&ortrait"},
    {Text::LandscapeChoice, "&Landscape"},

    {Text::PageRangeGroup, "Range"},
    {Text::AllPagesChoice, "&All pages"},
    {Text::SomePagesChoice, "Pa&ges"},
    {Text::FromPageLabel, "&from:"},
    {Text::ToPageLabel, "&to:"},
    {Text::SelectionChoice, "S&election"},
    {Text::RangeBackwards,
     "The last page comes before the first. Enter a higher number, or none to print to the end."},

    {Text::CopiesGroup, "Copies"},
    {Text::CopiesLabel, "N&umber:"},
    {Text::CollateBox, "&Collate"},
};

} // namespace tessaly::english
