/*
 * Puts values through Transform with picture templates and reads the texts back with Unformat. The
 * first three tests are tables of value, template and expected text, which run through
 * ExpectShown. The last one takes the text that Transform made and expects Unformat to give the
 * first value again.
 */
#include "harness/expressions.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/runtime_settings.h"

#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

struct PictureCase {
    Value value;
    QString picture;
    QString shown;
};

void ExpectShown(std::initializer_list<PictureCase> cases)
{
    for (const auto& [value, picture, shown] : cases)
        EXPECT_EQ(Transform(value, picture), shown) << picture;
}

TEST(Pictures, WithoutATemplateAValueKeepsItsOwnLayout)
{
    // With no digits in the template, the number's own width and decimals set the layout: -12.5 in
    // width 8 with 2 decimals is six characters after two blanks.
    ExpectShown({
        {Number{-12.5, 8, 2}, "", "  -12.50"},
        {Number{-12.5, 8, 2}, "@E)", "  (12,50)"},
        {Number{7, 3, 0}, "@B", "7  "},
        {true, "", ".T."},
        {false, "@!", "F"},
        {Date(2024, 3, 5), "", "03/05/24"},
        {Value(), "", ""},
        {Value(), "999.99", ""},
    });
}

TEST(Pictures, NeverShowAWrongFigure)
{
    // A figure that does not fit turns into asterisks: 0.999 rounds to 1.00, which ".99" has no
    // place for. What rounds to zero has no sign, and 0.1 + 0.2 - 0.3, about 5.6e-17 in binary,
    // counts as zero for "Z".
    ExpectShown({
        {-123, "@( 999", "(123)"},
        {-123, "@) 999", "(123)"},
        {-0.5, "@( 9.99", "(.50)"},
        {0.5, ".99", ".50"},
        {0.999, ".99", ".**"},
        {-0.5, ".99", ".**"},
        {-0.5, "@( .99", "(.50)"},
        {-123, "**,***", "**-123"},
        {-0.004, "9.99", "0.00"},
        {0.1 + 0.2 - 0.3, "@CZ 9.99", "    "},
        {0.3 - 0.2 - 0.1, "@( 9.99", "0.00"},
        {1e-10, "@Z 9.9999999999", "0.0000000001"},
        {1e300, "9,999.99", "*****.**"},
    });
}

TEST(Pictures, TakeOddTemplates)
{
    ExpectShown({
        {5, "99.", " 5."},
        {5, ",9", " 5"},
        {5, "none", "none"},
        {1.5, "9.9 sq.m.", "1.5 sq.m."},
        {"abc", "@", "abc"},
        {"ab", "@R (XX)", "(ab)"},
        {true, "@R [y]", "[Y]"},
        {Date(), "@Z", "        "},
    });
}

TEST(Pictures, UnformatUndoesTransform)
{
    const RuntimeSettingsGuard settings;
    // With the century on, the text holds the whole year, so no part of the date is left to the
    // epoch.
    SetCentury(true);
    const auto expectRoundTrip = [](const Value& value, const QString& picture) {
        // Work tables pad the text to the width of their field.
        const QString stored = Transform(value, picture).leftJustified(value.IsText() ? 0 : 25);
        EXPECT_EQ(Unformat(stored, picture, value.TypeLetter()), value) << picture << ": " << stored;
    };

    for (const QChar separator : {u'.', u','}) {
        SetDecimalSeparator(separator);
        for (const QString picture :
             {"", "999,999.99", "$$$,$$$.99", "***,***.99", "@( 99,999.99", "@) $ 99,999.99",
              "@BXCE 999,999.99", "@Z 99999.99", "999-999.99", "@B 99999.99 m2", "@( (99999.99)"}) {
            // No number has more than two decimals, so the templates round nothing away.
            for (const double number : {0.0, 0.05, -123.0, 1234.56, -1234.56})
                expectRoundTrip(number, picture);
        }
    }
    for (const QString picture : {"", "@E", "L", "Y"}) {
        for (const Value& value : std::initializer_list<Value>{Date(2024, 3, 5), Date(), true, false})
            expectRoundTrip(value, picture);
    }
    // The template's own characters must drop out again: 555, 12 and 34 are joined to 5551234.
    expectRoundTrip("5551234", "@R (999) 99-99");
    EXPECT_TRUE(Unformat(u"***.**", u"999.99", 'N').IsNil());
}

} // namespace
} // namespace tessaly::test
