#pragma once

#include "engine/datasources/refusal.h"
#include "platform/runtime/value.h"

#include <QString>

namespace tessaly {

class ExpressionScope;
class RecordReader;
class RecordWriter;
class tsBand;

/// One level of grouping in a section: a group ends where the value of its key expression changes.
class tsGroup {
public:
    QString cName;
    QString cOldName; ///< The name it had when the designer began to edit the groups; not stored.
    QString cExp;
    Block bBlk;

    /// Compiles the key. One that fails is reported, puts all rows into one group and keeps runs from
    /// starting.
    bool InitExpressions(ExpressionScope& section);
    /// Whether the key keeps this run from starting; tells why once a run.
    bool Refuses() { return keyRefusal_.Refuses(); }
    void NewRun() { keyRefusal_.NewRun(); }
    void ExecuteExpressions() const;

    // Printing. The section ties the bands for the length of a run.

    /// Opens a group whose key is that of the current row, with its header pending. Raises an error when a
    /// band is missing.
    void PrintInit(Value key);

    tsBand* oHeader = nullptr;
    tsBand* oFooter = nullptr;
    Value xValue;     ///< The key of the group that is being printed.
    int nMembers = 0; ///< Its rows so far or, at an outer level, its inner groups.

    // The report file

    void ExportCfg(RecordWriter& file) const;
    void ImportCfg(RecordReader& file);

private:
    Refusal keyRefusal_;
};

} // namespace tessaly
