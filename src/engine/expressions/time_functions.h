#pragma once

namespace tessaly {

/// The part of `RegisterReportFunctions` that deals with dates, times of day and working time.
void RegisterTimeFunctions();

} // namespace tessaly
