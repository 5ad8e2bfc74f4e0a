#pragma once

namespace tessaly::host {

/// Makes Ctrl+C, a closed terminal and a request to terminate remove the temporary files before they end the
/// program. That happens in the event loop, so a second signal ends the program at once.
void CleanUpOnTermination();

} // namespace tessaly::host
