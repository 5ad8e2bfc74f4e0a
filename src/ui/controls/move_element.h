#pragma once

#include <algorithm>
#include <vector>

namespace tessaly {

/// Does to a list what a drag has done to its rows: those in between shift by one.
template <class Element>
void MoveElement(std::vector<Element>& list, int from, int to)
{
    const auto first = list.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
}

} // namespace tessaly
