#pragma once

#include "engine/graphs/chart_codes.h"
#include "platform/graphics/color.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <variant>
#include <vector>

// What passes between the library and the charting component. That is two modules: the chart library LLB32,
// which draws, and the object library LLO32, which it brings along and which keeps the settings.

namespace tessaly {

class DeviceContext;

/// An object of ours that stands for one of the component, which hands it back to the callbacks.
class ChartOwner {
public:
    ChartOwner() = default;
    ChartOwner(const ChartOwner&) = delete;
    ChartOwner& operator=(const ChartOwner&) = delete;
    virtual ~ChartOwner() = default;
};

inline constexpr int maxColumnDepth = 4;

/// The values of one column in one row.
using QuadValue = std::array<double, maxColumnDepth>;

namespace ChartCallback {
using Skip = int (*)(ChartHandle graph, int rows);
using Notify = void (*)(ChartHandle object);
using Values = QuadValue (*)(ChartHandle column);
using Label = QString (*)(ChartHandle axis);
using Format = QString (*)(ChartHandle axis, double value);
} // namespace ChartCallback

/// The value of a property. Each has one type, and the component reports a value of another as an error.
using ChartValue = std::variant<std::monostate, int, bool, double, Color, QString, QByteArray, ChartHandle,
                                DeviceContext*, ChartOwner*, ChartCallback::Skip, ChartCallback::Notify,
                                ChartCallback::Values, ChartCallback::Label, ChartCallback::Format>;

/// The functions that the modules export under C names; chart_binding.h describes them.
namespace ChartEntry {
using New = ChartHandle(ChartClass kind, ChartHandle parent);
using Del = void(ChartHandle object);
using Copy = ChartHandle(ChartHandle root, ChartHandle source, ChartCopy mode);
using Access = ChartValue(ChartHandle object, ChartPropertyId property, int index);
using Assign = void(ChartHandle object, ChartPropertyId property, const ChartValue& value, int index);
using Walk = std::vector<ChartHandle>(ChartHandle parent);
using DateTime2Value = double(const QString& text);
using Move = void(ChartHandle graph);
using Stabilize = void(ChartHandle graph);
} // namespace ChartEntry

} // namespace tessaly
