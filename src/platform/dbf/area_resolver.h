#pragma once

#include "platform/runtime/compiler.h"

namespace tessaly {

/// Resolves bare names as the fields of one work area, and `alias->` and `(number)->` as any other. A free
/// area, and area 0, may be named but have no fields. A field's block fails once its table is closed.
class AreaResolver : public NameResolver {
public:
    explicit AreaResolver(int area) : area_(area) {}

    Block Field(const QString& name) const override;
    std::unique_ptr<NameResolver> Area(const Value& area) const override;
    Block Within(Block expression) const override;

private:
    int area_;
};

/// Registers `RecNo` and `Deleted`, which look at the current work area.
void RegisterWorkAreaFunctions();

} // namespace tessaly
