#pragma once

#include "engine/datasources/sql/shared_connections.h"

#include <QStringList>

namespace tessaly {

/// What the data sources of one report share, and how they learn that its run was cancelled.
/// It must outlive them.
class ReportContext {
public:
    virtual ~ReportContext() = default;

    /// Lets pending events through and answers whether the user has cancelled the run.
    virtual bool Quit() = 0;

    /// The display names of all tables and queries, in upper case.
    QStringList aNames;
    SharedConnections aSQLConnections;
    /// How many rows may pass between two questions to `Quit`.
    int nYieldAfter = 100;
};

/// Counts the rows of a long loop and asks the report for a cancel whenever enough have passed.
class CancelPoll {
public:
    explicit CancelPoll(ReportContext& report) : report_(report) {}

    bool CancelledAfterRow()
    {
        if (++rows_ <= report_.nYieldAfter)
            return false;
        rows_ = 0;
        return report_.Quit();
    }

private:
    ReportContext& report_;
    qint64 rows_ = 0;
};

} // namespace tessaly
