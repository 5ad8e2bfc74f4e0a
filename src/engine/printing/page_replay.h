#pragma once

#include <functional>

namespace tessaly {

class ExportReceiver;
struct RecordedPage;

/// Hands the records of a page to a receiver one by one, calling `letEventsThrough` now and then if that
/// takes long. False when the receiver refused a record; the rest is then left out.
bool ReplayPage(const RecordedPage& page, ExportReceiver& receiver,
                const std::function<void()>& letEventsThrough);

} // namespace tessaly
