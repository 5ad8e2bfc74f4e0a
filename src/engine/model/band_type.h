#pragma once

namespace tessaly {

/// What a band is for. A section keeps its bands in the order of these codes, which report files store.
/// Group headers lie between the page header and the body, group footers between the body and the page
/// footer.
enum class BandType : int {
    Background = -100,
    PageHeader = -1,
    Body = 500,
    PageFooter = 1001,
    PostBody = 1002, ///< Printed once, after the last row.
};

/// The types of a group's two bands. Groups count from 0, the outermost.
constexpr BandType GroupHeaderType(int group)
{
    return BandType{group};
}

constexpr BandType GroupFooterType(int group)
{
    return BandType{static_cast<int>(BandType::PageFooter) - 1 - group};
}

/// The rows that the designer shows a band's caption in, below the band. Object coordinates count them even
/// when there is no designer, because report files store them so.
inline constexpr int captionStripHeight = 18;

} // namespace tessaly
