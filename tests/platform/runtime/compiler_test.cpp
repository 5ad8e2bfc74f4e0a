#include "harness/expressions.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <QScopedValueRollback>
#include <QStringList>
#include <gmock/gmock.h>

#include <random>

namespace tessaly::test {
namespace {

/// Two areas, ORDERS (1) and ITEMS (2), whose field NAME holds the alias. Only ITEMS has a field PRICE.
class TwoAreas final : public NameResolver {
public:
    explicit TwoAreas(int area = 1) : area_(area) {}

    Block Field(const QString& name) const override
    {
        // The name arrives in capitals even where the text says name, and this comparison minds
        // case. The block copies the area instead of keeping the resolver, because tests call
        // blocks after the temporary resolver is gone.
        if (name == "NAME")
            return [area = area_] { return area == 1 ? "ORDERS" : "ITEMS"; };
        if (name == "PRICE" && area_ == 2)
            return [] { return price; };
        // An empty block means that the area has no such field, which Compile turns into an Error:
        // price alone fails in ORDERS, while items->price compiles.
        return {};
    }

    std::unique_ptr<NameResolver> Area(const Value& area) const override
    {
        if (area == 1 || area == "ORDERS")
            return std::make_unique<TwoAreas>(1);
        return area == 2 || area == "ITEMS" ? std::make_unique<TwoAreas>(2) : nullptr;
    }

    Block Within(Block expression) const override
    {
        // The selection lasts only while the expression runs and is put back even when it throws.
        // Thus items->(CurrentArea()) * 10 + CurrentArea() is 2 * 10 + 1 = 21.
        return [area = area_, expression] {
            const QScopedValueRollback selection(current, area);
            return expression();
        };
    }

    static inline int current = 1;
    static inline int price = 0;

private:
    int area_;
};

TEST(Compiler, BindsFieldsInTheAreaThatTheTextNames)
{
    const FunctionGroup functions(
        [] { RegisterFunction("CurrentArea", 0, 0, [](Arguments) { return TwoAreas::current; }); });
    for (const auto& [text, expected] : std::initializer_list<ExpressionCase>{
             {"name + Items->Name + name", "ORDERSITEMSORDERS"},
             {"_field->name + _FIELD->items->name + field->name", "ORDERSITEMSORDERS"},
             {"(2)->(name + orders->name) + ('items')->name", "ITEMSORDERSITEMS"},
             {"items->(CurrentArea()) * 10 + CurrentArea()", 21},
         })
        EXPECT_EQ(Compile(QString(text), TwoAreas())(), expected) << text;

    // The untaken branch of iif is bound too, so its unknown price is an error. An area must exist
    // and be known while compiling, which a field's value, as in (name)->name, is not.
    for (const QString text :
         {"price", "iif(.T., 1, price)", "other->name", "(3)->(1)", "items->", "(name)->name"})
        EXPECT_THROW(Compile(text, TwoAreas()), Error) << text;
}

TEST(Compiler, BlocksReadTheirFieldsAnewEachTime)
{
    // Compiled once, before the price is set: a block that kept the value found at compile time
    // would not give 6 and then 8.
    const Block total = Compile(u"{|| items->price * 2}", TwoAreas());
    for (const int price : {3, 4}) {
        TwoAreas::price = price;
        EXPECT_EQ(total(), price * 2);
    }
}

TEST(Compiler, BlocksTellWhatTheyNameAlsoInBranchesNotTaken)
{
    const Block block = Compile(u"{|| iif(.T., name, substr(items->name, -2)) }", TwoAreas());
    const auto& [fields, calls] = block.Names();

    ASSERT_EQ(fields.size(), 2U);
    EXPECT_TRUE(fields[0].area.IsNil());
    EXPECT_EQ(fields[1].area, "ITEMS");
    EXPECT_EQ(fields[1].name, "NAME");
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].name, "SubStr");
    // An argument that is no constant is listed as nullopt, so that its position still counts; -2
    // is a constant in spite of its sign.
    EXPECT_THAT(calls[0].arguments, testing::ElementsAre(std::nullopt, Value(-2)));
}

TEST(Compiler, OffersCallsWithConstantArgumentsToTheBinder)
{
    const FunctionGroup functions([] {
        RegisterFunction(
            "How", 1, 1, [](Arguments) { return "called"; },
            [](Arguments a) { return a[0].IsNumber() ? Block([] { return "bound"; }) : Block(); });
    });
    // The binder turns down 'a' by returning an empty block, so the plain function runs. Len('a')
    // would be a number, but as a call it is no constant, and the result is again "called".
    ExpectValues({{"How(-1)", "bound"}, {"How('a')", "called"}, {"How(Len('a'))", "called"}});
}

TEST(Compiler, ChecksSyntaxAndArgumentCountsWithoutEvaluating)
{
    for (const QString text : {"", "{|| }", "{|| 1", "{|x| x}", "1 @ 2", "[open", "1 .XOR. 2", "Left('a')",
                               "Abs(1,)", "Date(1)", "iif(.T., 1)", "1 = = 1", "(1))", "1e3"})
        EXPECT_THROW(Compile(text), Error) << text;
    // Adding a text to a number is an error of evaluation, so compiling alone accepts it.
    // Positions in messages count from 1, which makes the asterisk below character 5.
    EXPECT_NO_THROW(Compile(u"1 + 'a'"));
    EXPECT_THAT([] { Compile(u"1 + * 2"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("character 5")));
}

TEST(Compiler, RefusesAbsurdNestingButNotLongExpressions)
{
    const auto nested = [](const QString& open, const QString& close, int depth) {
        return open.repeated(depth) + "1" + close.repeated(depth);
    };
    constexpr int absurd = 100'000;
    // Long chains count as well as brackets. The last case has just 150 levels, but 500 additions
    // in each, 75,000 in all, and is refused although 150 levels or 1,500 additions alone are fine
    // below.
    ExpectErrors({nested("(", ")", absurd), nested("Abs(", ")", absurd), nested("-", "", absurd),
                  nested("!", "", absurd), nested("{||", "}", absurd), nested("", "+1", absurd),
                  nested("_FIELD->", "", absurd), nested("(", QString("+1").repeated(500) + ")", 150)});
    ExpectValue(nested("iif(.F., 0, ", ")", 150), 1);
    ExpectValue(nested("", "+1", 1500), 1501);
}

TEST(Compiler, AnyTextGivesAValueOrAnError)
{
    const QStringList words =
        QString("1 0 .5 10^18 'a' '' .T. NIL Date() name items -> ( ( ) ) ) , , + - * / % ^ = "
                "< $ ! .AND. {|| } iif( Str( SubStr( Transform( PadC( MemoLine( Round( '@)E'")
            .split(' ');
    // The fixed seed makes the same texts on every run, so a failure can be repeated.
    std::mt19937 random(1);
    int values = 0;
    for (int round = 0; round < 20'000; ++round) {
        QString text;
        for (auto length = random() % 8 + 1; length > 0; --length)
            text += words[random() % words.size()];
        try {
            // Evaluating and printing belong to the check too: an exception other than Error from
            // any of the three steps fails the test.
            Compile(text, TwoAreas())().ToText();
            ++values;
        } catch (const Error&) {
        }
    }
    // Guards against a compiler that refuses nearly everything, which the loop alone would accept.
    EXPECT_GT(values, 500);
}

} // namespace
} // namespace tessaly::test
