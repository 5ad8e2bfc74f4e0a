#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tessaly {

/// A node of a `tsHierarchicalListBox`. Owners derive from it to attach objects of their own.
struct tsHLB_Item {
    /// Nodes are shared so that one which is handed to a callback outlives a rebuilding of the tree.
    using List = std::vector<std::shared_ptr<tsHLB_Item>>;

    tsHLB_Item(QString text, int bitmapRow, bool kidsOpen = true, bool attribsOpen = true)
        : cText(std::move(text)), nBMRow(bitmapRow), lKidsOpen(kidsOpen), lAttribsOpen(attribsOpen)
    {
    }

    virtual ~tsHLB_Item() = default;

    QString cText;
    int nBMRow; ///< the row of the picture strip, counted from 1 at the bottom

    List aKids; ///< shown one level deeper
    bool lKidsOpen;
    List aAttribs; ///< shown two levels deeper, above the children
    bool lAttribsOpen;

    // Set by the list whenever it shows the node.
    int nLevel = 0;
    std::uint32_t nDrawLevels = 0; ///< the `LineOfLevel` of each line that passes through this row
    int nWidth = 0;                ///< of the text, in pixels
    bool lLastItem = false;
    bool lAttrib = false;
};

/// The bit that stands for the line joining the nodes of a level. Roots have none, nor have levels past 32.
constexpr std::uint32_t LineOfLevel(int level)
{
    return level >= 1 && level <= 32 ? 1U << (level - 1) : 0;
}

} // namespace tessaly
