/*
 * Holds the English text for opening, linking, sorting and reading tables and for logging in to
 * databases. The first block names operations in lower case and without a full stop, so that each
 * can complete the opening ErrorWhile of the common table: "An error occurred while sorting the
 * rows". A new operation has to keep that form. The later blocks are messages, captions and labels
 * that stand by themselves or take a name at the end.
 */
#pragma once

#include "engine/support/texts/datasources.h"
#include "wording.h"

namespace tessaly::english {

// InvalidRelation ends in a space but RelationAnd is the bare word, so whoever joins them adds the
// spaces around it: "between ORDERS and ITEMS". Several messages also tell the user what the
// report does next, and they must change with that behaviour. UnknownSortFields says that nothing
// prints, whereas SortEntriesLeftOut says that the rows are still sorted, without the entries that
// match no field. The 256 in TablesTooDeep is plain text, not a placeholder, so a different limit
// needs a new sentence.
inline constexpr Wording datasources[] = {
    {Text::ConnectingData, "connecting to the data"},
    {Text::WritingDataSource, "writing a data source"},
    {Text::TakingBookMark, "noting the current row"},
    {Text::PreparingData, "preparing the data"},
    {Text::GoingToFirstRow, "going to the first row"},
    {Text::GoingToBookMark, "returning to a row"},
    {Text::GoingToNextRow, "going to the next row"},
    {Text::GoingToPriorRow, "going back one row"},
    {Text::SortingRows, "sorting the rows"},
    {Text::ReadingDataSource, "reading a data source"},
    {Text::CompilingDataExpressions, "checking the expressions of a data source"},

    {Text::InvalidFilter, "This filter is not a valid condition, so the report prints nothing: "},
    {Text::InvalidSeek, "This seek expression is not valid, so the report prints nothing: "},
    {Text::InvalidWhile, "This while expression is not a valid condition, so the report prints nothing: "},
    {Text::InvalidRelation, "No rows can be matched, because the relation is not valid between "},
    {Text::RelationAnd, "and"},
    {Text::UnknownTableClass, "This program does not know the kind of table "},
    {Text::UnknownSortFields,
     "The rows cannot be sorted, so the report prints nothing. No table has these fields: "},
    {Text::SortEntriesLeftOut,
     "The rows are sorted without these entries of the sort, since no table has such a field: "},
    {Text::TableNotOpen, "This table is not open. Check that its file exists and can be read: "},
    {Text::DataFolderMissing, "The data folder %1 does not exist, or is not a folder."},
    {Text::TableLookedFor, "It is in none of the folders where it was looked for: %1"},
    {Text::TablesTooDeep,
     "The tables of the report are linked more than 256 levels deep, which no report needs."},
    {Text::UnreadFields, "These fields are of a type that cannot be read, so they print empty: "},
    {Text::OrderNotSet,
     "The rows of this table cannot be put in the order of its index, so the report prints nothing: "},

    {Text::LocateTable, "Locate Table"},
    {Text::TablePattern, "*.dbf"},
    {Text::TableFiles, "Tables"},
    {Text::DriverRejectsTable, "The file cannot be opened as a table with this driver."},
    {Text::TryAnotherDriver, "Do you want to try another driver?"},
    {Text::DriverCaption, "Database Driver"},

    {Text::CannotCreateResultBuffer, "The work table for the rows of a query cannot be made: "},
    {Text::QueryNotConnected, "There is no connection to the ODBC data source "},
    {Text::DatabaseCaption, "SQL Data Source"},
    {Text::LoginCaption, "Log In to"},
    {Text::EditLoginCaption, "Login for"},
    {Text::UserIdLabel, "&User ID:"},
    {Text::PasswordLabel, "&Password:"},
    {Text::StatementRunning, "Waiting for the database..."},
    {Text::StatementCancelling, "Cancelling the query..."},
};

} // namespace tessaly::english
