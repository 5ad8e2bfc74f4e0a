/*
 * Gets the designer window by casting the report's observer, null if that is something else.
 */
#include "designer/context/designer_context.h"

#include "engine/model/report_document.h"

namespace tessaly {

DesignerContext* DesignerOf(const ReportDocument& report)
{
    return dynamic_cast<DesignerContext*>(report.Observer());
}

} // namespace tessaly
