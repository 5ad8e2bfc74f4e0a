#pragma once

#include "ui/forms/form_table.h"

#include <array>
#include <cstddef>
#include <utility>

namespace tessaly::forms {

/// The rows of one table and then those of another, for forms that have a part in common.
template <std::size_t First, std::size_t Second>
constexpr std::array<Control, First + Second> Joined(const Control (&first)[First],
                                                     const Control (&second)[Second])
{
    const auto at = [&](std::size_t row) { return row < First ? first[row] : second[row - First]; };
    return [&]<std::size_t... Row>(std::index_sequence<Row...>) {
        return std::array{at(Row)...};
    }(std::make_index_sequence<First + Second>());
}

} // namespace tessaly::forms
