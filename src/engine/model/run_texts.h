#pragma once

#include <QString>

#include <optional>

namespace tessaly {

/// What a host may say about a print run. The report fills in what is left out.
struct RunTexts {
    std::optional<QString> jobName = {};
    std::optional<QString> printFile = {};     ///< Where a job for a file goes.
    std::optional<QString> statusCaption = {}; ///< Of the progress box and the preview window.
    std::optional<QString> statusText = {};
};

} // namespace tessaly
