#include "engine/expressions/evaluation.h"
#include "engine/expressions/function_table.h"
#include "harness/expressions.h"
#include "harness/scratch.h"
#include "platform/runtime/compiler.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace tessaly::test {
namespace {

constexpr int builtInCount = 87;

QString SampleArgument(const QString& kinds)
{
    switch (kinds.front().unicode()) {
    case u'c': return "'1'";
    case u'd': return "Date()";
    case u'l': return ".T.";
    default: return "1";
    }
}

TEST(FunctionTable, EveryFunctionTakesTheArgumentsThatItsSignatureShows)
{
    ASSERT_EQ(aFunctionTable().size(), builtInCount);
    for (const QString& signature : aFunctionTable()) {
        QStringList words = signature.split(QRegularExpression("[(,)]"), Qt::SkipEmptyParts);
        const QString name = words.takeFirst();
        if (name == "TsSQLCol") // no function: sections rewrite it
            continue;
        for (QString& word : words)
            word = SampleArgument(word);
        EXPECT_NO_THROW(Evaluate(name + "(" + words.join(',') + ")")) << signature;
    }
    ExpectValue("IsNil(NIL) .and. !IsNil(0) .and. Len(Time24()) = 8 .and. !Deleted()", true);
}

TEST(FunctionTable, OtherNamesGiveTheSameResults)
{
    ExpectValues({
        {"Integer(-3.7) * 10 + Integer(3.7)", -27},
        {"Today() - Date()", 0},
        {"Trim(' a ') + Pad('b', 2) + Padr(3, 2) + Padc('c', 3) + Padl('d', 2)", " ab 3  c  d"},
        {"Len(Time24()) = 8 .and. SubStr(Time24(), 3, 1) + SubStr(Time24(), 6, 1) == '::'", true},
    });
}

TEST(FunctionLibraries, AreListedAndCallableUntilTheyAreUnloaded)
{
    const ScratchSettings settings("[FunctionLibs]\n"
                                   "Missing=NO_SUCH.DLL\n"
                                   "OfAnotherKind=TS2ENG32.DLL\n"
                                   "Empty=UNLISTED_FUNCTIONS.DLL\n"
                                   "Failing=FAILING_FUNCTIONS.DLL\n"
                                   "Good=GREETINGS_FUNCTIONS.DLL\n");
    EXPECT_EQ(InittsFunctionLibraries(), 1);
    EXPECT_EQ(aFunctionTable().mid(builtInCount), QStringList({"Greet(c)", "Upper(c)"}));
    ExpectErrors({"Unlisted()", "HalfWay()"});

    const Block greeting = Compile(u"greet(Upper('Ann'))");
    EXPECT_EQ(greeting(), "Hello, ANN");

    AxittsFunctionLibraries();
    _InittsFunctionArray();
    EXPECT_TRUE(ExecuteCodeBlock(greeting).IsNil());
    ExpectErrors({"Greet('Ann')"});
}

} // namespace
} // namespace tessaly::test
