/*
 * Builds, tests, prints and compares dynamic values, and gives blocks their names and errors. The
 * position of a content type in the variant doubles as its `ValueType` and as its row in the names
 * table. The switches rely on that: once the type is known, the matching accessor cannot raise.
 * Array contents are shared as constants, so copying a value does not copy its elements.
 */
#include "platform/runtime/value.h"

#include "platform/runtime/error.h"
#include "platform/runtime/references.h"
#include "platform/runtime/runtime_settings.h"
#include "platform/runtime/text_rules.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tessaly {

namespace {

struct TypeNames {
    char letter;
    const char* phrase;
};

const TypeNames& NamesOf(ValueType type)
{
    // Indexed by `ValueType`, so the rows must keep the order of the enum, which in turn must
    // match the variant in `Value`.
    static constexpr auto names = std::to_array<TypeNames>({{'U', "NIL"},
                                                            {'L', "a logical value"},
                                                            {'N', "a number"},
                                                            {'D', "a date"},
                                                            {'C', "a text"},
                                                            {'A', "an array"},
                                                            {'B', "a block"},
                                                            {'O', "an object"}});
    return names[static_cast<std::size_t>(type)];
}

QString ArrayToText(const Value::Array& elements)
{
    QStringList texts;
    // Nested arrays recurse through `ToText`. The trimming drops padding around an element: the
    // text " a " and a NIL together give "{a, }".
    for (const Value& element : elements)
        texts.append(element.ToText().trimmed());
    return u'{' + texts.join(u", ") + u'}';
}

} // namespace

Block Block::Naming(References names) const
{
    // The copy shares the body, so it still equals the original: comparison ignores the names.
    Block named = *this;
    named.names_ = std::make_shared<const References>(std::move(names));
    return named;
}

const References& Block::Names() const
{
    // One lasting empty object lets this return a reference even when no names were given.
    static const References none;
    return names_ ? *names_ : none;
}

void Block::RaiseEmpty()
{
    throw Error(QStringLiteral("There is no expression to evaluate."));
}

Value::Value(double number) : data_(Number{number, 0, RuntimeSettings().decimals}) {}

Value::Value(Array elements) : data_(std::make_shared<const Array>(std::move(elements))) {}

Value::Value(Block block)
{
    // Without the assignment `data_` keeps its first alternative, which is NIL.
    if (block)
        data_ = std::move(block);
}

Value::Value(std::shared_ptr<Object> object)
{
    if (object)
        data_ = std::move(object);
}

bool Value::IsInteger() const
{
    // The layout counts too: 3 with two decimals is not an integer here, and neither is 3.5 with
    // none.
    return IsNumber() && AsNumber().decimals == 0 && AsDouble() == std::trunc(AsDouble());
}

bool Value::IsEmpty() const
{
    switch (Type()) {
    case ValueType::Nil: return true;
    case ValueType::Logical: return !AsLogical();
    case ValueType::Number: return AsDouble() == 0;
    case ValueType::Date: return AsDate().IsEmpty();
    case ValueType::Text: return IsBlankText(AsText());
    case ValueType::Array: return AsArray().empty();
    // Blocks and objects never count as empty.
    default: return false;
    }
}

char Value::TypeLetter() const
{
    return NamesOf(Type()).letter;
}

int Value::AsInt() const
{
    using Limits = std::numeric_limits<int>;
    const double number = AsDouble();
    // NaN passes through a clamp unchanged, and casting it to `int` is undefined, so it is
    // answered first. The clamp does the same duty for large numbers: 3e9 gives 2147483647.
    if (std::isnan(number))
        return 0;
    return static_cast<int>(std::clamp<double>(Truncate(number), Limits::min(), Limits::max()));
}

QString Value::ToText() const
{
    switch (Type()) {
    case ValueType::Logical: return AsLogical() ? QStringLiteral(".T.") : QStringLiteral(".F.");
    case ValueType::Number: return Str(AsNumber());
    case ValueType::Date: return DToC(AsDate());
    case ValueType::Text: return AsText();
    case ValueType::Array: return ArrayToText(AsArray());
    // NIL, blocks and objects print as nothing.
    default: return {};
    }
}

bool operator==(const Value& a, const Value& b)
{
    if (a.Type() != b.Type())
        return false;
    // Arrays compare element by element through this same operator. Blocks are equal when they
    // share a body, objects when they are the same instance.
    switch (a.Type()) {
    case ValueType::Nil: return true;
    case ValueType::Logical: return a.AsLogical() == b.AsLogical();
    case ValueType::Number: return a.AsDouble() == b.AsDouble();
    case ValueType::Date: return a.AsDate() == b.AsDate();
    case ValueType::Text: return a.AsText() == b.AsText();
    case ValueType::Array: return a.AsArray() == b.AsArray();
    case ValueType::Block: return a.AsBlock() == b.AsBlock();
    case ValueType::Object: return a.AsObject() == b.AsObject();
    }
    return false;
}

void Value::RaiseWrongType(ValueType wanted) const
{
    throw Error(QStringLiteral("Found %1 where %2 is needed.")
                    .arg(QLatin1String(NamesOf(Type()).phrase), QLatin1String(NamesOf(wanted).phrase)));
}

} // namespace tessaly
