#pragma once

#include "platform/dbf/dbf_env.h"

#include <QString>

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
    QString alias_;
    DbfEnv env_;
};

} // namespace tessaly
