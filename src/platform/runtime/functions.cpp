/*
 * Keeps the process-wide list of functions that expressions may call, and reads optional
 * arguments. Compiled calls share ownership of a Function, so withdrawing one empties it and takes
 * it off the list but does not destroy it. FunctionGroup depends on registration only appending:
 * whatever stands behind the old end of the list belongs to the group.
 */
#include "platform/runtime/functions.h"

#include "platform/runtime/standard_functions.h"

#include <algorithm>
#include <utility>

namespace tessaly {

namespace {

using FunctionList = std::vector<std::shared_ptr<Function>>;

/// In the order of registration. It is searched only while compiling.
FunctionList& Registered()
{
    // Never destroyed: function libraries withdraw from it while the process ends.
    static auto* const functions = new FunctionList;
    return *functions;
}

void Withdraw(const FunctionList& functions)
{
    // The caller passes a list of its own, so erasing from the registered one does not disturb
    // this loop.
    for (const auto& function : functions) {
        function->body = nullptr;
        function->binder = nullptr;
        std::erase(Registered(), function);
    }
}

} // namespace

int Arguments::IntOr(std::size_t index, int fallback) const
{
    return (*this)[index].IsNil() ? fallback : (*this)[index].AsInt();
}

bool Arguments::LogicalOr(std::size_t index, bool fallback) const
{
    return (*this)[index].IsNil() ? fallback : (*this)[index].AsLogical();
}

QString Arguments::TextOr(std::size_t index, const QString& fallback) const
{
    return (*this)[index].IsNil() ? fallback : (*this)[index].AsText();
}

const Value& Arguments::Nil()
{
    static const Value nil;
    return nil;
}

void RegisterFunction(const char* name, int minArguments, int maxArguments, Function::Body body,
                      Function::Binder binder)
{
    Registered().push_back(std::make_shared<Function>(
        Function{QString::fromUtf8(name), minArguments, maxArguments, std::move(body), std::move(binder)}));
}

std::shared_ptr<const Function> FindFunction(QStringView name)
{
    // The search stops at the first match, which is why an earlier registration wins over a later
    // one of the same name.
    const auto found = std::ranges::find_if(Registered(), [&](const auto& function) {
        return name.compare(function->name, Qt::CaseInsensitive) == 0;
    });
    return found != Registered().end() ? *found : nullptr;
}

void RegisterStandardFunctions()
{
    RegisterTextFunctions();
    RegisterMemoFunctions();
    RegisterNumberFunctions();
    RegisterDateFunctions();
    RegisterConversionFunctions();
}

FunctionGroup::FunctionGroup(const std::function<void()>& registration)
{
    // A position and not an iterator, because appending may move the list's storage.
    const auto before = std::ssize(Registered());
    const auto added = [&] { return FunctionList(Registered().begin() + before, Registered().end()); };
    try {
        registration();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the functions registered up to
        // then are withdrawn here.
        Withdraw(added());
        throw;
    }
    functions_ = added();
}

FunctionGroup::~FunctionGroup()
{
    Withdraw(functions_);
}

} // namespace tessaly
