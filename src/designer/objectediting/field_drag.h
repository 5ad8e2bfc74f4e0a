#pragma once

#include "engine/drawobjects/object_settings.h"

#include <QMimeData>

#include <utility>

namespace tessaly {

class ReportDocument;

/// What a drag from the field wizard carries: give it to a `QDrag` that copies. It never leaves the process,
/// and only the canvas of the report that it was compiled for takes it.
class FieldDrag : public QMimeData {
public:
    FieldDrag(const ReportDocument& report, SourceText expression)
        : report_(&report), expression_(std::move(expression))
    {
        // Some platforms do not start a drag that has no format.
        setData("application/x-tessaly-field", expression_.text.toUtf8());
    }

    bool IsFor(const ReportDocument& report) const { return &report == report_; }
    const SourceText& Expression() const { return expression_; }

private:
    const ReportDocument* report_;
    SourceText expression_;
};

} // namespace tessaly
