#pragma once

#include "platform/runtime/date.h"
#include "platform/runtime/number.h"

#include <QString>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tessaly {

class Value;
struct References;

/// Something that yields a value when it is called: a compiled expression, or any callable of a host.
/// Copies share it. The default block is empty and stands for "no expression".
class Block {
public:
    /// What a block runs.
    class Body {
    public:
        virtual ~Body() = default;
        virtual Value Run() const = 0;
    };

    Block() = default;

    template <class Callable>
        requires(!std::same_as<Callable, Block> && std::invocable<Callable&>)
    Block(Callable callable);

    /// The same block, knowing what its text names.
    Block Naming(References names) const;

    explicit operator bool() const { return body_ != nullptr; }

    /// Runs the block, unprotected. Calling an empty block raises an error.
    Value operator()() const;

    /// The fields and calls in the text it was compiled from (see compiler.h); none for a callable.
    const References& Names() const;

    /// Whether both are copies of one block.
    friend bool operator==(const Block& a, const Block& b) { return a.body_ == b.body_; }

private:
    [[noreturn]] static void RaiseEmpty();

    std::shared_ptr<const Body> body_;
    std::shared_ptr<const References> names_;
};

/// Base of whatever a host or a function library carries through a `Value`.
class Object {
public:
    virtual ~Object() = default;
};

enum class ValueType { Nil, Logical, Number, Date, Text, Array, Block, Object };

/// The dynamic value that expressions and hosts see. Nothing converts by itself: each `As…` accessor raises
/// an error for a value of another type. Values are cheap to copy.
class Value {
public:
    using Array = std::vector<Value>;

    /// NIL.
    Value() = default;

    template <std::same_as<bool> Bool>
    Value(Bool logical) : data_(std::in_place_type<bool>, logical)
    {
    }

    /// A number without decimals.
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Value(Integer number) : data_(Number{static_cast<double>(number)})
    {
    }

    /// A number with the decimals of the settings. `Number{value, width, decimals}` gives it its own.
    Value(double number);
    Value(Number number) : data_(number) {}
    Value(Date date) : data_(date) {}
    Value(QString text) : data_(std::move(text)) {}
    Value(const char* utf8) : data_(QString::fromUtf8(utf8)) {}
    explicit Value(Array elements);

    /// An empty block or a null object gives NIL.
    explicit Value(Block block);
    explicit Value(std::shared_ptr<Object> object);

    ValueType Type() const { return static_cast<ValueType>(data_.index()); }
    bool IsNil() const { return Type() == ValueType::Nil; }
    bool IsLogical() const { return Type() == ValueType::Logical; }
    bool IsNumber() const { return Type() == ValueType::Number; }
    bool IsDate() const { return Type() == ValueType::Date; }
    bool IsText() const { return Type() == ValueType::Text; }

    /// Whether it is a whole number without decimals. Every other number counts as a float.
    bool IsInteger() const;

    /// Whether it is the logical value true; never raises.
    bool IsTrue() const { return IsLogical() && AsLogical(); }

    /// Whether it is NIL, false, 0, the empty date, an empty array, or a text of blanks, tabs and line
    /// breaks.
    bool IsEmpty() const;

    /// The letter that `ValType` answers: U, L, N, D, C, A, B or O.
    char TypeLetter() const;

    bool AsLogical() const { return Get<ValueType::Logical>(); }
    const Number& AsNumber() const { return Get<ValueType::Number>(); }
    double AsDouble() const { return AsNumber().value; }

    /// The number without its fraction, limited to the range of an `int`.
    int AsInt() const;
    Date AsDate() const { return Get<ValueType::Date>(); }
    const QString& AsText() const { return Get<ValueType::Text>(); }
    const Array& AsArray() const { return *Get<ValueType::Array>(); }
    const Block& AsBlock() const { return Get<ValueType::Block>(); }
    const std::shared_ptr<Object>& AsObject() const { return Get<ValueType::Object>(); }

    /// Any value as text, as a field without a picture prints it: a number in its own width and decimals, a
    /// date in the date format, ".T." or ".F.", and nothing for NIL.
    QString ToText() const;

    /// Same type and same content, texts in full; never raises. The layout of numbers does not count.
    friend bool operator==(const Value& a, const Value& b);

private:
    using Data = std::variant<std::monostate, bool, Number, Date, QString, std::shared_ptr<const Array>,
                              Block, std::shared_ptr<Object>>;

    template <ValueType Wanted>
    const std::variant_alternative_t<static_cast<std::size_t>(Wanted), Data>& Get() const
    {
        if (const auto* content = std::get_if<static_cast<std::size_t>(Wanted)>(&data_)) [[likely]]
            return *content;
        RaiseWrongType(Wanted);
    }

    [[noreturn]] void RaiseWrongType(ValueType wanted) const;

    Data data_;
};

template <class Callable>
    requires(!std::same_as<Callable, Block> && std::invocable<Callable&>)
Block::Block(Callable callable)
{
    struct Closure final : Body {
        explicit Closure(Callable&& callable) : run(std::move(callable)) {}
        Value Run() const override { return run(); }
        mutable Callable run;
    };
    body_ = std::make_shared<Closure>(std::move(callable));
}

inline Value Block::operator()() const
{
    if (!body_) [[unlikely]]
        RaiseEmpty();
    return body_->Run();
}

} // namespace tessaly
