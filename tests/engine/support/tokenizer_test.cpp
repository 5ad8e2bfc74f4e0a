/*
 * Checks how names in expressions and fields in lists are cut out of a text, with quotes and
 * brackets shielding the separators inside them.
 */
#include "engine/support/tokenizer.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

TEST(Tokens, ANameEndsAtASeparatorOutsideQuotes)
{
    // The end is the position of the separator, or the text's length if there is none, as with a
    // quote left open. A start beyond the text is returned unchanged.
    for (auto [text, start, end] : {std::tuple{"CUSTOMER->NAME", 0, 8},
                                    {"CUSTOMER->NAME", 10, 14},
                                    {"'A-B'+C", 0, 5},
                                    {"[IT'S DUE]+1", 0, 10},
                                    {"\"A[B\"]C)", 0, 7},
                                    {"A^B%C#D\tE F", 0, 9},
                                    {"'OPEN+1", 0, 7},
                                    {"NAME", 9, 9}})
        EXPECT_EQ(NextTokenPos(QString(text), start), end) << text;
}

TEST(Tokens, AListSplitsAtItsDelimiters)
{
    const auto split = [](const char* text, Quotes quotes) {
        QStringList fields;
        for (Tokenizer tokens(text, u",;", quotes); !tokens.TokenEnd();)
            fields << tokens.TokenNext();
        return fields.join(u'|');
    };
    EXPECT_EQ(split("a,'b,c',[d,e];f", Quotes::Respected), "a|'b,c'|[d,e]|f");
    EXPECT_EQ(split("a,'b,c',[d,e];f", Quotes::Ignored), "a|'b|c'|[d|e]|f");
    // Three delimiters give four fields, empty ones included, and blanks are kept.
    EXPECT_EQ(split(", a ,,", Quotes::Ignored), "| a ||");
}

} // namespace
} // namespace tessaly::test
