/*
 * Gives the general English wording for buttons, units, file errors and report errors, each string
 * tied to its identifier in Text. The file holds data only: one constant table, built by the
 * compiler, with no function and no state that changes at run time. Because the variable is
 * inline, the sources that include this header share one table instead of each having a copy.
 */
#pragma once

#include "engine/support/texts/common.h"
#include "wording.h"

namespace tessaly::english {

// Strings that end in a space are openings, and the text joined to them completes the sentence:
// ErrorWhile followed by UnnamedOperation reads "An error occurred while working on the report".
// Trimming that space would run two words together. In NotAnOrdinaryFile the %1 stands in
// mid-sentence, so what replaces it must be a phrase such as "a folder", without a full stop.
inline constexpr Wording common[] = {
    {Text::Cancel, "Cancel"},
    {Text::Clear, "Clear"},
    {Text::Close, "Close"},
    {Text::Ok, "OK"},
    {Text::Test, "Test"},
    {Text::Add, "Add"},
    {Text::Delete, "Delete"},
    {Text::Browse, "Browse..."},
    {Text::Edit, "Edit..."},

    {Text::FieldsHeading, "Fields"},
    {Text::HeightLabel, "Height:"},
    {Text::WidthLabel, "Width:"},
    {Text::Centimetres, "cm"},
    {Text::Inches, "inches"},
    {Text::AllTables, "<All tables>"},
    {Text::AllFiles, "All files"},

    {Text::StandardReportFormat, "Standard Report (No Columns)"},
    {Text::UserDefinedFormat, "User Defined Format"},
    {Text::DefaultFontName, "Arial"},
    {Text::ResetAtPage, "Page"},
    {Text::ResetAtReport, "Report"},
    {Text::ResetAtSection, "Section"},
    {Text::ReportExtension, ".rpt"},

    {Text::ErrorCaption, "Report Error"},
    {Text::ErrorWhile, "An error occurred while "},
    {Text::UnknownErrorWhile, "An unknown error occurred while "},
    {Text::UnnamedOperation, "working on the report"},
    {Text::SuppressErrors, "Do not show further errors"},

    {Text::FileErrorCaption, "File Error"},
    {Text::CannotOpenFile, "Cannot open the file "},
    {Text::CreateErrorCaption, "Cannot Save"},
    {Text::CannotCreateFile, "Cannot create the file"},
    {Text::InvalidFileCaption, "Wrong Kind of File"},
    {Text::NotAReportFile, "This file is not a report, or a newer version of Tessaly saved it."},
    {Text::NotAnOrdinaryFile, "It is %1, not a file that can be read"},

    {Text::CannotMakeTempFile,
     "Cannot make a temporary file in %1. Check the folder for temporary files in the settings."},
    {Text::ReportFileDamaged, "The file is incomplete or damaged, or it is not a report."},
    {Text::NumberTooWide, "The number or text length %1 is too large for a report file."},
    {Text::TextNotStorable, "A report file cannot hold the character \"%1\". Remove it from this text: %2"},
    {Text::YesButton, "&Yes"},
    {Text::NoButton, "&No"},
};

} // namespace tessaly::english
