#pragma once

namespace tessaly::Text {

enum ExpressionText {
    // The pieces of the message about a result of the wrong type
    WrongResultStart = 4156,
    WrongResultOr = 4157,
    WrongResultEnd = 4158,
    LogicalResult = 4045,
    NumericResult = 4151,
    DateResult = 4159,
    TextResult = 4160,

    NumericFieldType = 4172,
    CharacterFieldType = 4173,
    DateFieldType = 4174,
    LogicalFieldType = 4175,
    MemoFieldType = 4176,
    UnknownFieldType = 4177,

    FailedOnRows = 7790,
};

} // namespace tessaly::Text
