/*
 * Turns the text of an expression into a tree of blocks in a single pass, without evaluating it.
 * `Parser` takes tokens from its lexer, groups them by operator precedence and passes each part
 * upward as an `Operand`, which carries the block, its height in the tree and, for a literal, its
 * value. Names are bound through the current resolver, which is exchanged while the part behind an
 * area's arrow is parsed. The fields and functions met on the way are collected and attached to
 * the finished block.
 */
#include "platform/runtime/compiler.h"

#include "platform/runtime/functions.h"
#include "platform/runtime/lexer.h"
#include "platform/runtime/nodes.h"
#include "platform/runtime/operators.h"
#include "platform/runtime/text_rules.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace tessaly {

namespace {

// Parsing recurses as deep as brackets nest, and evaluating as deep as the tree is high, to which every link
// of a chain such as a + b + c adds. Both limits keep far from the end of the stack.
constexpr int maxNesting = 200;
constexpr int maxHeight = 2000;

// From loosest to tightest; the order matters, since `Expression` compares these values and
// `Tighter` adds 1. No binary operator has `Sign`, so asking for it yields one prefixed or plain
// operand, and `Tighter` of `Power` still has a value to give.
enum class Precedence { Or, And, Comparison, Sum, Product, Power, Sign };

constexpr Precedence Tighter(Precedence precedence)
{
    return static_cast<Precedence>(static_cast<int>(precedence) + 1);
}

// Makes a yes-or-no operator of a three-way comparison: with `std::less<>` it asks whether the
// result is below 0.
template <class Relation>
bool Ordered(const Value& a, const Value& b)
{
    return Relation{}(CompareLoosely(a, b), 0);
}

bool Differs(const Value& a, const Value& b)
{
    return !Equals(a, b);
}

struct BinaryOperator {
    QStringView sign;
    Precedence precedence;
    Block (*make)(Block left, Block right);
};

constexpr BinaryOperator binaryOperators[] = {
    {u".OR.", Precedence::Or, nodes::Or},
    {u".AND.", Precedence::And, nodes::And},
    {u"=", Precedence::Comparison, nodes::Binary<Equals>},
    {u"==", Precedence::Comparison, nodes::Binary<EqualsExactly>},
    {u"<>", Precedence::Comparison, nodes::Binary<Differs>},
    {u"!=", Precedence::Comparison, nodes::Binary<Differs>},
    {u"#", Precedence::Comparison, nodes::Binary<Differs>},
    {u"<", Precedence::Comparison, nodes::Binary<Ordered<std::less<>>>},
    {u"<=", Precedence::Comparison, nodes::Binary<Ordered<std::less_equal<>>>},
    {u">", Precedence::Comparison, nodes::Binary<Ordered<std::greater<>>>},
    {u">=", Precedence::Comparison, nodes::Binary<Ordered<std::greater_equal<>>>},
    {u"$", Precedence::Comparison, nodes::Binary<OccursWithin>},
    {u"+", Precedence::Sum, nodes::Binary<Add>},
    {u"-", Precedence::Sum, nodes::Binary<Subtract>},
    {u"*", Precedence::Product, nodes::Binary<Multiply>},
    {u"/", Precedence::Product, nodes::Binary<Divide>},
    {u"%", Precedence::Product, nodes::Binary<Remainder>},
    {u"^", Precedence::Power, nodes::Binary<Power>},
    {u"**", Precedence::Power, nodes::Binary<Power>},
};

/// A compiled part of an expression.
struct Operand {
    Block block;
    // Counts levels of evaluation, with 1 for a leaf. Each node built over operands must get its
    // height from `HeightAbove`, or the limit on the tree would miss it.
    int height = 1;
    // Set for literals, including NIL, a block in braces and a negated number, and kept through
    // brackets. An operation leaves it empty even over literals: 1 + 2 is not a constant here.
    std::optional<Value> constant;
};

Operand Literal(const Value& value, int height = 1)
{
    return {nodes::Constant(value), height, value};
}

// Answers empty for every field and null for every area, which the parser turns into errors about
// unknown names.
class NoFields final : public NameResolver {
public:
    Block Field(const QString&) const override { return {}; }
    std::unique_ptr<NameResolver> Area(const Value&) const override { return nullptr; }
    Block Within(Block expression) const override { return expression; }
};

/// Parses by precedence climbing and builds the tree as it goes.
class Parser {
public:
    Parser(QStringView text, const NameResolver& names) : lexer_(text), names_(&names) {}

    Block Whole();

private:
    Operand Expression(Precedence loosest = Precedence::Or);
    const BinaryOperator* NextOperator() const;
    Operand Prefixed();
    Operand Primary();
    Operand Bracketed();
    Operand BlockLiteral();
    Operand Named(const QString& name);
    Operand Field(const QString& name);
    Operand InArea(const Value& area);
    Operand AfterArrow();
    Operand Call(const QString& name);
    Operand Choice(const QString& name, const std::vector<Operand>& arguments) const;
    std::vector<Operand> ArgumentList();
    void CheckArgumentCount(const Function& function, const std::vector<Operand>& arguments) const;
    int HeightAbove(int height) const;
    int HeightAbove(const std::vector<Operand>& operands) const;
    [[noreturn]] void FailTooComplex() const;

    Lexer lexer_;
    // Not owned. It points to the caller's resolver, or to one that a running `InArea` holds on
    // its stack.
    const NameResolver* names_;
    Value area_; ///< the one that `names_` stands for
    References references_;
    // The number of `Expression` calls in progress, so prefixes and right operands count for as
    // long as they are being parsed, not only brackets.
    int nesting_ = 0;
};

Block Parser::Whole()
{
    const Operand whole = Expression();
    // `Expression` stops at the first token that continues nothing, so for "A B" the leftover B is
    // caught here.
    if (lexer_.Peek().kind != Lexer::Kind::End)
        lexer_.Fail(QStringLiteral("An operator is missing"));
    // For "{|| x }" the result is the block for x itself; otherwise evaluating would only yield a
    // block.
    const bool wrapped = whole.constant && whole.constant->Type() == ValueType::Block;
    return (wrapped ? whole.constant->AsBlock() : whole.block).Naming(std::move(references_));
}

Operand Parser::Expression(Precedence loosest)
{
    // Restores the count on each way out, including an exception.
    const QScopedValueRollback nested(nesting_, nesting_ + 1);
    if (nesting_ > maxNesting)
        FailTooComplex();

    Operand left = Prefixed();
    // In a - b * c - d, the right side of the first minus takes b * c and stops at the second
    // minus, which this loop then applies to the whole of a - b * c. A long chain thus adds to the
    // height but not to the nesting.
    for (auto* next = NextOperator(); next && next->precedence >= loosest; next = NextOperator()) {
        lexer_.Take();
        // Asking for tighter operators only makes equal ones group to the left, powers included: 2
        // ^ 3 ^ 2 is (2 ^ 3) ^ 2.
        const Operand right = Expression(Tighter(next->precedence));
        left = {next->make(left.block, right.block), HeightAbove(std::max(left.height, right.height))};
    }
    return left;
}

const BinaryOperator* Parser::NextOperator() const
{
    const auto* found = std::ranges::find_if(
        binaryOperators, [&](const BinaryOperator& candidate) { return lexer_.Peek().Is(candidate.sign); });
    return found != std::end(binaryOperators) ? found : nullptr;
}

Operand Parser::Prefixed()
{
    if (lexer_.Accept(u".NOT.") || lexer_.Accept(u"!")) {
        // Takes in comparisons but not .AND.: .NOT. a = b .AND. c means (.NOT. (a = b)) .AND. c.
        const Operand operand = Expression(Precedence::Comparison);
        return {nodes::Not(operand.block), HeightAbove(operand.height)};
    }
    if (lexer_.Accept(u"-")) {
        // The sign binds tighter than a power, so -2 ^ 2 is (-2) ^ 2.
        const Operand operand = Expression(Precedence::Sign);
        // Keeps a negative number a constant, so that it can still count as one among a function's
        // arguments.
        if (operand.constant && operand.constant->IsNumber())
            return Literal(Negate(*operand.constant));
        return {nodes::Negation(operand.block), HeightAbove(operand.height)};
    }
    if (lexer_.Accept(u"+")) {
        const Operand operand = Expression(Precedence::Sign);
        return {nodes::UnaryPlus(operand.block), HeightAbove(operand.height)};
    }
    return Primary();
}

Operand Parser::Primary()
{
    switch (lexer_.Peek().kind) {
    case Lexer::Kind::Number: {
        const Number written = Val(lexer_.Take().spelling);
        return Literal(Number{written.value, 0, written.decimals});
    }
    case Lexer::Kind::Text: return Literal(lexer_.Take().spelling.toString());
    // Names become upper case here, before they are compared, looked up or recorded, so their
    // spelling in the text does not matter.
    case Lexer::Kind::Name: return Named(UpperCase(lexer_.Take().spelling));
    default: break;
    }

    if (lexer_.Accept(u".T."))
        return Literal(true);
    if (lexer_.Accept(u".F."))
        return Literal(false);
    if (lexer_.Accept(u"{"))
        return BlockLiteral();
    if (!lexer_.Accept(u"("))
        lexer_.Fail(QStringLiteral("A value is missing"));

    Operand inner = Bracketed();
    if (!lexer_.Accept(u"->"))
        return inner;
    // Fields are bound during compilation, so the area must be known by now: (1)->NAME passes, (1
    // + 1)->NAME does not.
    if (!inner.constant || !(inner.constant->IsNumber() || inner.constant->IsText()))
        lexer_.Fail(QStringLiteral("A work area is not given as a plain number or text"));
    return InArea(*inner.constant);
}

Operand Parser::Bracketed()
{
    Operand inner = Expression();
    lexer_.Expect(u")");
    return inner;
}

Operand Parser::BlockLiteral()
{
    lexer_.Expect(u"|");
    lexer_.Expect(u"|");
    const Operand body = Expression();
    lexer_.Expect(u"}");
    // The block is a constant value, yet it keeps the height of its body, so that braces do not
    // hide depth from the limit.
    return Literal(Value(body.block), HeightAbove(body.height));
}

Operand Parser::Named(const QString& name)
{
    // What follows decides the meaning: a bracket makes the name a function, an arrow an area. A
    // field may therefore share its name with a function.
    if (lexer_.Accept(u"("))
        return Call(name);
    if (lexer_.Accept(u"->"))
        return name == u"_FIELD" || name == u"FIELD" ? AfterArrow() : InArea(name);
    // `_FIELD` and `FIELD` leave the current area as it is.
    return name == u"NIL" ? Literal({}) : Field(name);
}

Operand Parser::Field(const QString& name)
{
    Block reader = names_->Field(name);
    if (!reader)
        lexer_.Fail(QStringLiteral("The name %1 is unknown").arg(name));
    // Recorded with the area in force at this point, since the same name may occur in several
    // areas.
    references_.fields.push_back({area_, name});
    return {std::move(reader)};
}

Operand Parser::InArea(const Value& area)
{
    // Text is trimmed and put in upper case, so (" orders ")->X and ORDERS->X ask for the same
    // area.
    const Value key = area.IsText() ? Value(UpperCase(TrimBlanks(area.AsText()))) : area;
    // The question goes to the current resolver, so an area named inside another is looked up from
    // there.
    const std::unique_ptr<NameResolver> there = names_->Area(key);
    if (!there)
        lexer_.Fail(QStringLiteral("The work area %1 is unknown").arg(key.ToText().trimmed()));

    // Declared after `there` so that `names_` is set back before the resolver it points to is
    // destroyed.
    const QScopedValueRollback<const NameResolver*> otherNames(names_, there.get());
    const QScopedValueRollback otherArea(area_, key);
    if (!lexer_.Accept(u"("))
        return AfterArrow();
    const Operand inner = Bracketed();
    // Parsing under the other resolver only binds the names; `Within` adds what makes the area
    // current during evaluation, and that counts as one more level.
    return {there->Within(inner.block), HeightAbove(inner.height)};
}

/// A field, which index keys also write with several prefixes: _FIELD->ORDERS->TOTAL.
Operand Parser::AfterArrow()
{
    if (lexer_.Peek().kind != Lexer::Kind::Name)
        lexer_.Fail(QStringLiteral("A field name is missing"));
    // A copy looks past the name without moving the real lexer.
    Lexer ahead = lexer_;
    ahead.Take();
    // For _FIELD->ORDERS->TOTAL the remaining ORDERS->TOTAL is parsed as an operand of its own.
    // Going through `Expression` makes each further prefix count as nesting, which bounds the
    // recursion.
    return ahead.Peek().Is(u"->") ? Expression(Precedence::Sign) : Field(UpperCase(lexer_.Take().spelling));
}

Operand Parser::Call(const QString& name)
{
    // Handled before the lookup, so the choice itself leaves no entry among the recorded calls,
    // though calls within its arguments do.
    if (name == u"IIF" || name == u"IF")
        return Choice(name, ArgumentList());

    const std::shared_ptr<const Function> function = FindFunction(name);
    if (!function)
        lexer_.Fail(QStringLiteral("The function %1 is unknown").arg(name));
    // Must come before `call` is taken below: nested calls append to the same list, which could
    // otherwise move the entry. F(G(1)) records G, then F.
    const std::vector<Operand> arguments = ArgumentList();
    CheckArgumentCount(*function, arguments);

    CallReference& call = references_.calls.emplace_back(CallReference{function->name});
    std::vector<Block> blocks;
    std::vector<Value> constants;
    for (const Operand& argument : arguments) {
        // One entry for each argument, empty where it is not constant, so positions stay those of
        // the call.
        call.arguments.push_back(argument.constant);
        blocks.push_back(argument.block);
        if (argument.constant)
            constants.push_back(*argument.constant);
    }
    // A call without arguments also counts as constant, both sizes being 0.
    return {constants.size() == blocks.size() ? nodes::CallWithConstants(function, std::move(constants))
                                              : nodes::Call(function, std::move(blocks)),
            HeightAbove(arguments)};
}

Operand Parser::Choice(const QString& name, const std::vector<Operand>& arguments) const
{
    // Has to precede the indexing below, which relies on exactly three arguments.
    CheckArgumentCount({name, 3, 3}, arguments);
    return {nodes::Choice(arguments[0].block, arguments[1].block, arguments[2].block),
            HeightAbove(arguments)};
}

/// An argument that is left out between commas is NIL.
std::vector<Operand> Parser::ArgumentList()
{
    std::vector<Operand> arguments;
    if (lexer_.Accept(u")"))
        return arguments;
    // F(A,,B) has three arguments, the second NIL. Nothing after the last comma is an error, as
    // `Expression` then meets the closing bracket: F(A,) fails.
    do
        arguments.push_back(lexer_.Peek().Is(u",") ? Literal({}) : Expression());
    while (lexer_.Accept(u","));
    lexer_.Expect(u")");
    return arguments;
}

void Parser::CheckArgumentCount(const Function& function, const std::vector<Operand>& arguments) const
{
    if (std::ssize(arguments) < function.minArguments)
        lexer_.Fail(QStringLiteral("%1 has too few arguments").arg(function.name));
    if (std::ssize(arguments) > function.maxArguments)
        lexer_.Fail(QStringLiteral("%1 has too many arguments").arg(function.name));
}

int Parser::HeightAbove(int height) const
{
    // An operand of height 1999 may still get a node above it; one of 2000 may not.
    if (height >= maxHeight)
        FailTooComplex();
    return height + 1;
}

int Parser::HeightAbove(const std::vector<Operand>& operands) const
{
    // Stays 0 without operands, so such a call gets height 1.
    int highest = 0;
    for (const Operand& operand : operands)
        highest = std::max(highest, operand.height);
    return HeightAbove(highest);
}

void Parser::FailTooComplex() const
{
    lexer_.Fail(QStringLiteral("There are too many nested operations"));
}

} // namespace

Block Compile(QStringView text, const NameResolver& names)
{
    return Parser(text, names).Whole();
}

Block Compile(QStringView text)
{
    // The temporary resolver lives until this statement ends, which covers the whole parse.
    return Compile(text, NoFields());
}

} // namespace tessaly
