#pragma once

#include "platform/runtime/value.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace tessaly {

/// The arguments of a call, counted from 0. One that was left off reads as NIL.
class Arguments {
public:
    explicit Arguments(std::span<const Value> values) : values_(values) {}

    const Value& operator[](std::size_t index) const
    {
        return index < values_.size() ? values_[index] : Nil();
    }

    /// An optional argument: `fallback` when it is NIL.
    int IntOr(std::size_t index, int fallback) const;
    bool LogicalOr(std::size_t index, bool fallback) const;
    QString TextOr(std::size_t index, const QString& fallback) const;

private:
    static const Value& Nil();

    std::span<const Value> values_;
};

/// A function that expressions may call. It reports bad arguments by raising an error.
struct Function {
    using Body = std::function<Value(Arguments)>;

    /// Asked while compiling a call whose arguments are all constants. The block it answers takes the place
    /// of the call, and lives as long as the compiled expression; an empty one leaves the call as it is.
    using Binder = std::function<Block(Arguments)>;

    QString name;
    int minArguments = 0;
    int maxArguments = 0;
    Body body; ///< empty once the function has been withdrawn
    Binder binder;
};

/// Makes a function known, without regard to case, to the expressions that are compiled from now on.
/// A name that is taken keeps its meaning.
///
///     RegisterFunction("Twice", 1, 1, [](Arguments a) { return 2 * a[0].AsDouble(); });
void RegisterFunction(const char* name, int minArguments, int maxArguments, Function::Body body,
                      Function::Binder binder = {});

/// Null when there is no such function.
std::shared_ptr<const Function> FindFunction(QStringView name);

/// Registers the standard functions of the language. `RecNo` and `Deleted` come with the work areas.
void RegisterStandardFunctions();

/// Owns the functions that `registration` registers and withdraws them when it dies, so that their code may
/// be unloaded. Blocks that still call them then fail.
class FunctionGroup {
public:
    explicit FunctionGroup(const std::function<void()>& registration);
    FunctionGroup(const FunctionGroup&) = delete;
    FunctionGroup& operator=(const FunctionGroup&) = delete;
    ~FunctionGroup();

private:
    std::vector<std::shared_ptr<Function>> functions_;
};

} // namespace tessaly
