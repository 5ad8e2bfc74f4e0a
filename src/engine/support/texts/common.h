#pragma once

// Texts that many areas share, and those of the support library.

namespace tessaly::Text {

enum CommonText {
    Cancel = 4002,
    Clear = 4003,
    Close = 4004,
    Ok = 4005,
    Test = 4006,
    Add = 4532,
    Delete = 4536,
    Browse = 4657,
    Edit = 4665,

    FieldsHeading = 4659,
    HeightLabel = 4674,
    WidthLabel = 4927,
    Centimetres = 4541,
    Inches = 4682,
    AllTables = 4042,
    AllFiles = 4053,

    // These are data: report files store them and programs compare them.
    StandardReportFormat = 4007,
    UserDefinedFormat = 4008,
    DefaultFontName = 4019,
    ResetAtPage = 4102,
    ResetAtReport = 4103,
    ResetAtSection = 4104,
    ReportExtension = 4646,

    ErrorCaption = 4101,
    ErrorWhile = 4039,
    UnknownErrorWhile = 4041,
    UnnamedOperation = 4116,
    SuppressErrors = 4020,

    FileErrorCaption = 4058,
    CannotOpenFile = 4054,
    CreateErrorCaption = 4055,
    CannotCreateFile = 4540,
    InvalidFileCaption = 4056,
    NotAReportFile = 4057,
    NotAnOrdinaryFile = 7850,

    CannotMakeTempFile = 6200,
    ReportFileDamaged = 6201,
    NumberTooWide = 6202,
    TextNotStorable = 6203,
    YesButton = 6204,
    NoButton = 6205,
};

} // namespace tessaly::Text
