#pragma once

namespace tessaly {
class WorkArea;
}

namespace tessaly::test {

/// Reads every record and field of an open table, as values and as bytes, and walks each of its orders both
/// ways, with seeks for a key that is there and a step back among them, so that a damaged table, memo or
/// index file has every chance to show its fault.
void TouchEveryPart(WorkArea& area);

} // namespace tessaly::test
