#pragma once

#include "engine/printing/run_options.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/recorded_page.h"

#include <QString>

#include <memory>
#include <optional>
#include <set>

namespace tessaly {

class ExportObject;
class RunWindow;

enum class RunKind { None, Print, Preview, Export };

/// What a run keeps up to date and the device shows to others.
struct RunState {
    RunKind kind = RunKind::None;
    QString title;               ///< Of the job or the exported document.
    RunWindow* window = nullptr; ///< Set from the moment that the window exists, before the run starts.
    bool quitRequested = false;  ///< The user or the report has asked the run to stop.
    RunOutcome outcome = RunOutcome::None;

    int currentPage = 0;
    int nextPage = 0;
    int lastPage = 0;
    int pageTotal = 0;

    RecordedPage page;
    DeviceContext recorder{page};

    std::shared_ptr<ExportObject> exportObject;

    std::set<QString> toldOf; ///< What the user has been warned of in this run.
};

/// How the last preview window of a device was left.
struct PreviewMemory {
    std::optional<WindowPlacement> placement;
    ZoomStep zoom = ZoomStep::WholePage;
};

} // namespace tessaly
