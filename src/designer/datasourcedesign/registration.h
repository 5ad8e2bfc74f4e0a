#pragma once

namespace tessaly {

/// Registers this folder's forms, and builds the list of data-source kinds.
void RegisterDataSourceDesign();

} // namespace tessaly
