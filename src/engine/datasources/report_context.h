#pragma once

#include "engine/datasources/sql/shared_connections.h"
#include "engine/expressions/row_failures.h"

#include <QSet>
#include <QStringList>

namespace tessaly {

/// The fields of work areas that compiled expressions name, by the area's number and the field's name or
/// position. It only grows: a field that an expression no longer names is still counted.
class NamedFields {
public:
    void Note(int area, const QString& field) { names_.insert(Key(area, field)); }
    void Note(int area, int position) { names_.insert(Key(area, u'#' + QString::number(position))); }
    bool Names(int area, const QString& field, int position) const
    {
        return names_.contains(Key(area, field)) ||
               names_.contains(Key(area, u'#' + QString::number(position)));
    }

private:
    static QString Key(int area, const QString& field)
    {
        return QString::number(area) + u'|' + field.toUpper();
    }

    QSet<QString> names_;
};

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
    NamedFields namedFields;
    /// Of the conditions and keys in the run that is printing.
    RowFailures rowFailures;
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
