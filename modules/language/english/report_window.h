/*
 * Gives the English text of the window that edits a report: saving and closing, undo, units of
 * measure, the report's properties and its password. Questions and notices are kept apart, since a
 * question needs an answer before the save or the close goes on, while a notice such as
 * PasswordsDiffer tells of a result already settled.
 */
#pragma once

#include "engine/support/texts/report_window.h"
#include "wording.h"

namespace tessaly::english {

// HasBeenChanged begins with a space so that it can follow TheReport or a name: "The report" + "
// has been changed.". Without it the words would touch. The \r in the two questions about an
// existing file is a line break between the fact and the question, and %1 is the file.
// UntitledReport has no extension or path, so it is a caption and not a file name.
inline constexpr Wording report_window[] = {
    {Text::UntitledReport, "Untitled"},
    {Text::PreviewOfCaption, "Preview of "},
    {Text::SaveReportCaption, "Save Report As"},
    {Text::ReportFiles, "Reports"},
    {Text::ReplaceReportQuestion, "%1 already exists.\rDo you want to replace it?"},
    {Text::CloseReportCaption, "Close Report"},
    {Text::TheReport, "The report"},
    {Text::HasBeenChanged, " has been changed."},
    {Text::SaveChangesQuestion, "Do you want to save the changes?"},
    {Text::UndoCaption, "Undo"},
    {Text::CannotKeepSnapshot, "The report could not be copied for Undo."},
    {Text::SaveOverCaption, "Save Report"},
    {Text::ChangedElsewhereQuestion, "%1 has been changed by another program since it was opened or last "
                                     "saved here.\rDo you want to save over "
                                     "those changes?"},

    {Text::UnitCentimetres, "&Centimetres"},
    {Text::UnitCentimetresHint, "Measure in centimetres"},
    {Text::UnitInches, "&Inches"},
    {Text::UnitInchesHint, "Measure in inches"},
    {Text::BackgroundButtonHint, "Edit the background, which prints behind every page"},

    {Text::ReportPropertiesCaption, "Report Properties"},
    {Text::ReportTitleLabel, "&Title:"},
    {Text::ReportCommentsLabel, "&Comments:"},
    {Text::PrintFileNameLabel, "&File to print to:"},
    {Text::GridSpacingGroup, "Grid spacing"},
    {Text::GridHorizontalLabel, "&Horizontal:"},
    {Text::GridVerticalLabel, "&Vertical:"},
    {Text::GridPixels, "pixels"},
    {Text::CountPagesFirst, "Count the pages first, for \"page 1 of &N\""},
    {Text::ReportPasswordCaption, "Protected Report"},
    {Text::ConfirmPasswordCaption, "Type the New Password Again"},
    {Text::PasswordsDiffer, "The two entries differ, so the password has not been changed."},
    {Text::WrongPassword, "The password is wrong, so the report has not been opened."},
};

} // namespace tessaly::english
