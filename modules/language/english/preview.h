/*
 * English wording for the preview window: its menus for pages, windows and zoom, printing and
 * export, and the prompt for a page number. Most commands pair a short caption with a Hint that
 * says what the command does.
 */
#pragma once

#include "engine/support/texts/preview.h"
#include "wording.h"

namespace tessaly::english {

// Captions carry an ampersand before their access key, while the hints are plain sentences without
// one. "P&age" marks its a, which leaves P to "&Print". "&Previous" marks P too, as "&Close" and
// "&Cascade" both mark C, so captions that share a letter would compete if they stood in one menu.
inline constexpr Wording preview[] = {
    {Text::PreviewClose, "&Close"},
    {Text::PreviewCloseHint, "Close the preview"},
    {Text::PreviewPageMenu, "P&age"},
    {Text::PreviewFirst, "&First"},
    {Text::PreviewFirstHint, "Show the first page"},
    {Text::PreviewGoTo, "&Go to"},
    {Text::PreviewGoToHint, "Go to a page by its number"},
    {Text::PreviewLast, "&Last"},
    {Text::PreviewLastHint, "Show the last page"},
    {Text::PreviewNext, "&Next"},
    {Text::PreviewNextHint, "Show the next page"},
    {Text::PreviewPrevious, "&Previous"},
    {Text::PreviewPreviousHint, "Show the previous page"},
    {Text::PreviewPrint, "&Print"},
    {Text::PreviewPrintHint, "Print the report"},
    {Text::PreviewWindowMenu, "&Window"},
    {Text::PreviewCascade, "&Cascade"},
    {Text::PreviewCascadeHint, "Arrange the windows so that they overlap"},
    {Text::PreviewTile, "&Tile"},
    {Text::PreviewTileHint, "Arrange the windows side by side"},
    {Text::PreviewZoomMenu, "&Zoom"},
    {Text::PreviewZoomIn, "&In"},
    {Text::PreviewZoomInHint, "Show the page larger"},
    {Text::PreviewZoomOut, "&Out"},
    {Text::PreviewZoomOutHint, "Show more of the page"},
    {Text::PreviewExport, "&Export"},
    {Text::PreviewExportHint, "Export the report to a file"},

    {Text::GoToPageLabel, "&Go to page:"},
};

} // namespace tessaly::english
