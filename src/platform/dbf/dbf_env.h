#pragma once

#include "platform/dbf/field_info.h"
#include "platform/runtime/value.h"

#include <QString>

#include <vector>

namespace tessaly {

/// The state of a work area that a report changes: its record, its controlling order and its relations.
struct DbfEnv {
    struct SavedRelation {
        QString text;
        QString targetAlias;
        Block key;
    };

    RecordNumber record = 0;
    int order = 0;
    std::vector<SavedRelation> relations;
};

/// An alias that no area has is an error.
DbfEnv SaveDbfEnv(const QString& alias);
/// A relation to a table that has been closed since is left out.
void RestDbfEnv(const QString& alias, const DbfEnv& env);

} // namespace tessaly
