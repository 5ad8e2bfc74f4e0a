/*
 * Evaluates expressions of the language and compares values, printed widths and errors, first with
 * a table of recorded results and then with cases written out here. The table gives an expression,
 * a type letter and a result in each row, which Expected turns into a value to compare. Many cases
 * join several calls into one text, so that one comparison covers them all.
 */
#include "harness/expressions.h"
#include "harness/locations.h"
#include "harness/scratch.h"
#include "platform/os/windows1252.h"
#include "platform/runtime/runtime_settings.h"

#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

/// A quoted text in which \\ is a backslash and \xNN a byte.
QString Unescaped(const QByteArray& quoted)
{
    QByteArray bytes;
    // The loop leaves out the first and last character, the quotes. For \x80 it takes two hex
    // digits and steps over them; a backslash before anything but x gives one backslash and uses
    // up both characters. Decoding waits until the end because the escapes stand for bytes, not
    // characters: byte 80 becomes €.
    for (qsizetype i = 1; i < quoted.size() - 1; ++i) {
        if (quoted[i] != '\\') {
            bytes += quoted[i];
        } else if (quoted[++i] == 'x') {
            bytes += QByteArray::fromHex(quoted.mid(i + 1, 2));
            i += 2;
        } else {
            bytes += '\\';
        }
    }
    return FromWindows1252(bytes);
}

Value Expected(char type, const QByteArray& written)
{
    switch (type) {
    case 'C': return Unescaped(written);
    case 'N': return written.toDouble();
    case 'L': return written == "T";
    // Any other letter is a date written as year, month and day without separators: 20240131 gives
    // 2024, 1 and 31.
    default: return Date(written.left(4).toInt(), written.mid(4, 2).toInt(), written.right(2).toInt());
    }
}

TEST(Language, AgreesWithTheResultsOfAnIndependentTool)
{
    const RuntimeSettingsGuard settings;
    SetCentury(true);
    int cases = 0;
    for (const QByteArray& line : ReadFile(SourcePath("tests/data/expressions.tsv")).split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> columns = line.split('\t');
        ASSERT_EQ(columns.size(), 3) << line.toStdString();
        // The type E expects an error; its row still needs the third column, which is not looked
        // at.
        if (columns[1] == "E")
            ExpectErrors({columns[0]});
        else
            ExpectValue(columns[0], Expected(columns[1].front(), columns[2]));
        ++cases;
    }
    // A table that is empty or could not be read would otherwise pass without one comparison.
    EXPECT_GT(cases, 200);
}

TEST(Language, OperatorsWhereDialectsDiffer)
{
    // The sign binds before the power, so -2^2 is (-2)^2, and a remainder takes the sign of its
    // dividend. Equality forgives the binary error of 0.1 + 0.2 but must still tell apart
    // neighbouring integers just below 2^53. Dates that leave the valid range become empty.
    ExpectValues({
        {"-2^2", 4},
        {"-7 % 3", -1},
        {"5 / 0", 0},
        {"5 % 0", 0},
        {"Mod(5, 0)", 0},
        {"'' $ 'abc'", false},
        {".F. < .T.", true},
        {"0.1 + 0.2 = 0.3", true},
        {"0.1 + 0.2 > 0.3", false},
        {"9007199254740991 > 9007199254740990", true},
        {"NIL = NIL .and. 1 != NIL .and. !('' == NIL)", true},
        {"CToD('') + 1", Date()},
        {"SToD('99991231') + 1", Date()},
        {"SToD('20240101') - 10^300", Date()},
        {"{|| 1 +\r\n\t2 }", 3},
        {"{ || .t..and.1.=1 }", true},
        {"+2 - -(1 + 1)", 4},
    });
    // NIL can be tested for equality but not ordered, and dividing by zero gives 0 only for
    // numbers: a text there remains an error.
    ExpectErrors({"NIL < 1", "NIL + 1", "+'a'", "-'a'", ".T. .AND. 1", "Date() + Date()", "'a' / 0"});
}

TEST(Language, FunctionsClipWhatIsOutOfRange)
{
    // StrTran gives aaa, baa and aaa: nothing to search for, one replacement, and a start beyond
    // the last match. Values too large for a double print as asterisks, four from Str and *.* from
    // the picture. The product 4.35 * 100 falls just below 435 in binary, so Int must not simply
    // cut it off.
    ExpectValues({
        {"SubStr('abc', 0, 2) + SubStr('abc', -9, 1) + SubStr('abc', 2, -1)", "aba"},
        {"Left('abc', -1) + Right('abc', 10^12) + Space(-1) + PadL('a', -1)", "abc"},
        {"Stuff('abc', 9, 1, 'x') + Stuff('abc', -(10^12), -1, 'x')", "abcxxabc"},
        {"StrTran('aaa', '', 'b') + StrTran('aaa', 'a', 'b', , 1) + StrTran('aaa', 'a', 'b', 9)",
         "aaabaaaaa"},
        {"At('', 'a') + RAt('', 'a')", 0},
        {"Replicate('', 10^12)", ""},
        {"SqRt(-4)", 0},
        {"Round(1234.5, -(10^12)) + Round(0.5, 10^12)", 0.5},
        {"Str(Log(0), 4) + Transform(10^400 - 10^400, '9.9')", "*****.*"},
        {"Int(4.35 * 100)", 435},
        {"Str(Val(Replicate('9', 400)), 3) + Str(-Val('-' + Replicate('9', 400)), 3)", "******"},
        {"Val('.' + Replicate('0', 400) + '1') + Val('0' + Replicate('0', 400))", 0},
    });
}

TEST(Language, TextsAreWindows1252Characters)
{
    // Texts compare by their code page bytes, so € (128) comes before é (233), although Unicode
    // orders them the other way. Character codes wrap at 256, and ß and µ stay as they are because
    // the code page has no capitals for them.
    ExpectValues({
        {"Chr(128) + Chr(256 + 65)", "€A"},
        {"Asc('€')", 128},
        {"'€' < 'é'", true},
        {"Upper('straße µ é') + Lower('É')", "STRAßE µ Éé"},
        {"IsAlpha('é') .and. IsUpper('É')", true},
        {"Descend(Descend('€é' + Chr(0) + 'Ж'))", Evaluate("'€é' + Chr(0) + 'Ж'")},
        {"Descend(3) > Descend(4) .and. Descend(Date()) > Descend(Date() + 1)", true},
    });
}

TEST(Language, NumbersCarryTheirWidthAndDecimals)
{
    // A number is ten wide before its decimals: 2.50 takes 10 + 1 + 2 = 13. Sums keep the larger
    // count of decimals, products add them (1 + 2 = 3), and Val keeps the width of its text.
    ExpectValues({
        {"Str(42)", "        42"},
        {"Str(1.50 + 1)", "         2.50"},
        {"Str(1.5 * 0.25)", "         0.375"},
        {"Str(2 / 3)", "         0.67"},
        {"Str(Round(2 / 3, 3))", "         0.667"},
        {"Str(Val(' 12.5'))", " 12.5"},
        {"Str(-123456789012)", "-123456789012"},
        {"Str(1.25, , 1)", "         1.3"},
        {"Str(-0.001, 5, 2)", " 0.00"},
        {"StrZero(-7)", "-000000007"},
    });
}

TEST(Language, MemosWrapAtBlanksAndExpandTabs)
{
    // A line that is exactly full adds no empty one, nor does a final line break. Chr(141) with a
    // line feed is a soft break, which joins its lines again. Tabs reach to the next multiple of
    // 4, or of the width given: with 2, one blank follows the a.
    ExpectValues({
        {"MemoLine('aaa bbb ccc', 7, 1) + MemoLine('aaa bbb ccc', 7, 2)", "aaa bbbccc    "},
        {"MLCount('abcde' + Chr(13) + Chr(10) + 'f' + Chr(13) + Chr(10), 5)", 2},
        {"MLCount('a' + Chr(13) + 'b' + Chr(10) + 'c')", 3},
        {"MemoLine('a ' + Chr(141) + Chr(10) + 'b', 4)", "a b "},
        {"MemoLine('a' + Chr(9) + 'b', 6) + MemoLine('a' + Chr(9) + 'b', 4, 1, 2)", "a   b a b "},
        {"MemoLine('one two' + Chr(10) + 'three', 5, 2, , .F.)", "three"},
        {"Len(MemoLine('a'))", 79},
        {"MemoLine('a', 2, 0)", "  "},
    });
}

TEST(Language, RandRepeatsForASeed)
{
    const Value first = Evaluate("Rand(7)");
    // Repeating the same seed goes on with the sequence. The Rand(8) below is therefore needed:
    // changing the seed is what lets the last Rand(7) start over.
    EXPECT_NE(Evaluate("Rand(7)"), first);
    ExpectValue("Rand(8) < 1 .and. Rand() >= 0", true);
    EXPECT_EQ(Evaluate("Rand(7)"), first);
}

TEST(Language, RefusesTextsOfAbsurdSize)
{
    // Small arguments can ask for huge results: StrTran would put 10^6 characters in place of each
    // of 10^6 blanks, 10^12 in all.
    ExpectErrors({"Space(10^9)", "Replicate('abc', 10^15)", "Str(1, 10^9)", "StrZero(1, 10^9)",
                  "PadC('a', 10^9)", "MemoLine('a', 10^9)", "StrTran(Space(10^6), ' ', Space(10^6))",
                  "MemoTran(Replicate(Chr(13) + Chr(10), 10^6), Space(10^6))",
                  "Space(8000000) + Space(8000000)"});
}

} // namespace
} // namespace tessaly::test
