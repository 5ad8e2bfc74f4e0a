#pragma once

#include "platform/dbf/field_info.h"
#include "platform/dbf/work_area.h"

#include <vector>

namespace tessaly {

/// A work area that the host has lent to a report, and the state to give it back in.
class HostArea {
public:
    /// Notes the area's present state.
    explicit HostArea(int number);

    /// Notes the area's record, order and relations.
    void SaveTableEnv();
    /// Puts them back, as far as the host has not closed what they refer to.
    void RestTableEnv() const;

private:
    int number_;
    RecordNumber nEnvRecNo = 0;
    int nEnvOrder = 0;
    std::vector<Relation> aEnvRelations;
};

} // namespace tessaly
