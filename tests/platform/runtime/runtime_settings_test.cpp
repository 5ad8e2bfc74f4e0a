/*
 * Changes the runtime settings through their setters and checks what expressions then yield. Dates
 * and numbers are checked by evaluating expression texts, the collation also by calling
 * CompareText and CollationKey. Settings add up within a test, so the order of the setters and
 * checks matters.
 */
#include "harness/expressions.h"
#include "platform/runtime/collation.h"
#include "platform/runtime/runtime_settings.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

class RuntimeSettingsTest : public testing::Test {
    RuntimeSettingsGuard settings_;
};

TEST_F(RuntimeSettingsTest, DatesFollowFormatCenturyAndEpoch)
{
    SetDateFormat("dd.mm.yyyy");
    // Two-digit years fall in the hundred years from 1950: 49 becomes 2049 and 50 stays 1950. Four
    // digits are taken as written, so 0049 is the year 49.
    SetEpoch(1950);
    ExpectValues({
        {"DToC(SToD('20240305'))", "05.03.2024"},
        {"CToD('5.3.49')", Date(2049, 3, 5)},
        {"CToD('5/3/50')", Date(1950, 3, 5)},
        {"CToD('5.3.0049')", Date(49, 3, 5)},
        {"CToD('5.3')", Date()},
    });
    SetCentury(false);
    ExpectValues({{"Transform(SToD('20240305'), '@E')", "05.03.24"}, {"CToD('5.3.1924')", Date(1924, 3, 5)}});
    SetDateFormat("YYYYMMDD");
    ExpectValue("CToD('20240305')", Date(2024, 3, 5));
}

TEST_F(RuntimeSettingsTest, NumbersFollowSeparatorAndDecimals)
{
    // Str(2 / 3) gets four places, the comma and three decimals, eight characters in all. In
    // expression source the comma still parts arguments, so Max(1,5) is 5.
    SetDecimalSeparator(u',');
    SetDecimals(3);
    SetDigits(4);
    ExpectValues({
        {"Str(2 / 3)", "   0,667"},
        {"Transform(1234.5, '9,999.99')", "1.234,50"},
        {"Transform(1234.5, '@E 9,999.99')", "1.234,50"},
        {"Val('1,5') + Val('1.5')", 3},
        {"Max(1,5)", 5},
    });
}

TEST_F(RuntimeSettingsTest, ComparisonsAndKeysFollowTheCollation)
{
    const auto expectAscending = [](const QStringList& texts) {
        for (qsizetype i = 1; i < texts.size(); ++i) {
            EXPECT_LT(CompareText(texts[i - 1], texts[i]), 0) << texts[i];
            EXPECT_GT(CompareText(texts[i], texts[i - 1]), 0) << texts[i];
            // Even with the highest byte added, a key must sort before the next one. If keys were
            // the bare letters, "a" plus FF would land after "ab".
            EXPECT_LT(CollationKey(texts[i - 1]) + "\xFF", CollationKey(texts[i])) << texts[i];
        }
    };
    // The euro sign comes before é although its Unicode number is higher, so comparing QChar
    // values would not do.
    expectAscending({"", QString(QChar()), "1", "Z", "a", "ab", "€", "é", "Ж"});
    ExpectValue("'a' < 'B'", false);

    SetCollation(Collation::Windows);
    expectAscending(
        {"", "~", "1", "a", "A", "ä", "Aa", "ab", "de Vries", "Dean", "dye", "Éa", "eb", "Z", "Ж"});
    ExpectValues({{"'a' < 'B'", true}, {"'a' = 'A'", false}, {"'abc' <= 'ab'", true}});
}

} // namespace
} // namespace tessaly::test
