#pragma once

#include "engine/model/band.h"

#include <QScopedValueRollback>

namespace tessaly {

/// Keeps a band that opens the page from ejecting, which would end every page before its first row.
class WithoutEject {
public:
    explicit WithoutEject(tsBand& band) : always_(band.lForceEject, false), when_(band.bEjectWhenBlk, {}) {}

private:
    QScopedValueRollback<bool> always_;
    QScopedValueRollback<Block> when_;
};

} // namespace tessaly
