/*
 * Numbers the texts for opening, reading, relating and sorting data, and for a database's login
 * and running statements.
 */
#pragma once

namespace tessaly::Text {

enum DataSourceText {
    // States
    ConnectingData = 4106,
    WritingDataSource = 4107,
    TakingBookMark = 4108,
    PreparingData = 4109,
    GoingToFirstRow = 4110,
    GoingToBookMark = 4111,
    GoingToNextRow = 4112,
    GoingToPriorRow = 4113,
    // The list jumps from 4113 to 4115 since 4114 is the report model's TryingExpressions; a gap
    // here does not mean a free number.
    SortingRows = 4115,
    ReadingDataSource = 4118,
    CompilingDataExpressions = 4132,

    InvalidFilter = 4023,
    InvalidSeek = 4029,
    InvalidWhile = 4030,
    InvalidRelation = 4031,
    RelationAnd = 4001,
    UnknownTableClass = 4035,
    UnknownSortFields = 4145,
    SortEntriesLeftOut = 7702,
    TableNotOpen = 6500,
    // 7752 and 7753 are wedged between two printing texts, NoOutputFileNamed at 7751 and
    // PreviewIsOpen at 7754.
    DataFolderMissing = 7752,
    TableLookedFor = 7753,
    TablesTooDeep = 6502,
    OrderNotSet = 7700,
    UnreadFields = 7701,

    LocateTable = 4015,
    TablePattern = 4016,
    TableFiles = 4017,
    DriverRejectsTable = 4014,
    TryAnotherDriver = 4105,
    DriverCaption = 4100,

    CannotCreateResultBuffer = 4040,
    QueryNotConnected = 6501,
    DatabaseCaption = 4063,
    LoginCaption = 4064,
    EditLoginCaption = 4068,
    UserIdLabel = 4142,
    PasswordLabel = 4069,
    StatementRunning = 4164,
    StatementCancelling = 4165,
};

} // namespace tessaly::Text
