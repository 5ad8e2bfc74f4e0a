#pragma once

#include <QString>

#include <optional>

namespace tessaly {

class Value;

/// The text of a field, given by name or position, in the current record of a work area, given by alias or
/// number or as NIL for the current one. Nothing when there is no such area or field, or it holds no text.
std::optional<QString> WorkAreaText(const Value& field, const Value& area);

} // namespace tessaly
