#include "engine/expressions/evaluation.h"
#include "engine/expressions/object_registry.h"
#include "engine/expressions/result_type.h"
#include "engine/support/errors.h"
#include "harness/expressions.h"
#include "platform/runtime/compiler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace tessaly::test {
namespace {

TEST(Evaluation, AFailureGivesNilAndEndsOnlyTheInnermostBlock)
{
    const Block failing = Compile(u"'a' / 2");
    const Block outer = [&] { return ExecuteCodeBlock(failing).IsNil() ? ErrorTrapDepth() : -1; };

    EXPECT_EQ(ExecuteCodeBlock(outer), 1);
    EXPECT_TRUE(ExecuteCodeBlock([]() -> Value { throw std::runtime_error("from a host"); }).IsNil());
    EXPECT_TRUE(ExecuteCodeBlock({}).IsNil());
    EXPECT_EQ(ErrorTrapDepth(), 0);
    EXPECT_THROW(TsEval::Eval(failing), Error);
}

TEST(Evaluation, FormatsWithThePictureAndTellsAFailureFromAnEmptyText)
{
    EXPECT_EQ(ExecuteTransformCodeBlock(Compile(u"1234.5"), "9,999.99"), "1,234.50");
    EXPECT_EQ(ExecuteTransformCodeBlock(Compile(u"'as it is '"), ""), "as it is ");
    EXPECT_EQ(ExecuteTransformCodeBlock(Compile(u"NIL"), "999"), "");
    EXPECT_EQ(ExecuteTransformCodeBlock(Compile(u"-'a'"), "999"), std::nullopt);
    EXPECT_EQ(ExecuteTransformCodeBlock({}, "999"), std::nullopt);
    EXPECT_EQ(TsEval::EvalTransform({}, "999"), "");
}

struct Section : Registrable {};
struct Query : Registrable {};

TEST(ObjectRegistry, HandsOutOnlyTheNumbersAtTheEndAgain)
{
    Section a, b, c;
    const int first = RegisterObject(a);
    EXPECT_EQ(RegisterObject(b), first + 1);
    EXPECT_EQ(RegisterObject(c), first + 2);

    for (const int number : {first + 1, 0, -1, first + 9})
        UnRegisterObject(number);
    EXPECT_EQ(RegisterObject(b), first + 3);

    UnRegisterObject(first + 2);
    UnRegisterObject(first + 3);
    EXPECT_EQ(RegisterObject(c), first + 1);
}

TEST(ObjectRegistry, RefusesDeadObjectsAndThoseOfAnotherKind)
{
    auto query = std::make_unique<Query>();
    Section section;
    const int once = RegisterObject(*query);
    const int twice = RegisterObject(*query);
    const int last = RegisterObject(section);
    EXPECT_EQ(&RegisteredObject<Query>(twice), query.get());

    query.reset();
    for (const int number : {once, twice, last, last + 1, 0, -1})
        EXPECT_THROW(RegisteredObject<Query>(number), Error) << number;
}

TEST(ResultTypes, AreCheckedAndNamed)
{
    constexpr auto numberOrText = ResultTypeMask::Numeric | ResultTypeMask::Text;
    for (const Value& value : {Value(3), Value(3.5), Value("3")})
        EXPECT_TRUE(CheckValueType(numberOrText, value));
    for (const Value& value : {Value(), Value(true), Value(Date())}) {
        EXPECT_FALSE(CheckValueType(numberOrText, value));
        EXPECT_TRUE(CheckValueType(ResultTypeMask::Any, value));
    }

    EXPECT_EQ(TypeErrorMsg(numberOrText), "The expression must give a number or a text.");
    EXPECT_EQ(TsConvertTypeToText(u'N'), "Numeric");
    EXPECT_EQ(TsConvertTypeToText(u'n'), "Unknown");
}

} // namespace
} // namespace tessaly::test
