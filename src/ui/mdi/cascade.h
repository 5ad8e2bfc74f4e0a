#pragma once

class QMdiArea;

namespace tessaly {

/// Stacks the area's open windows from its top left corner, each offset by a title bar from the one below,
/// and each large enough to show most of what it holds: at least three quarters of the area. Where the steps
/// would take a window out of the area, they start again at the corner. The active window stays on top.
void CascadeSubWindows(QMdiArea& area);

} // namespace tessaly
