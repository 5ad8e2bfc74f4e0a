#pragma once

#include "platform/graphics/page_record.h"

#include <QPointF>
#include <QSizeF>

#include <vector>

namespace tessaly {

/// Where a page's units lie on its paper.
struct PageGeometry {
    QSizeF paperInches{8.5, 11}; ///< As it is read: wider than high in landscape.
    QPointF marginInches = {};   ///< The left and top margins, which meet at the point (0, 0).
    int unitsPerInchX = 96;
    int unitsPerInchY = 96;

    bool operator==(const PageGeometry&) const = default;
};

/// A page as a list of typed records. A `DeviceContext` fills it; `PlayPage` and `PdfWriter` show it,
/// and an export walks it with a `DrawingState`.
struct RecordedPage {
    PageGeometry geometry;
    std::vector<PageRecord> records;
};

} // namespace tessaly
