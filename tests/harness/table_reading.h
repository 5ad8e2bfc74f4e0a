#pragma once

namespace tessaly {
class WorkArea;
}

namespace tessaly::test {

/// Reads every record and field of an open table and walks each of its orders both ways, with a seek and a
/// step back among them, so that a damaged table, memo or index file has every chance to show its fault.
void TouchEveryPart(WorkArea& area);

} // namespace tessaly::test
