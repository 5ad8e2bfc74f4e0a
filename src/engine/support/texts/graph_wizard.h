/*
 * Numbers the graph wizard's texts, grouped by the part of the wizard they belong to, while their
 * values come from two ranges, 4938 to 4979 and 7550 to 7580, that both run across the groups.
 */
#pragma once

namespace tessaly::Text {

enum GraphWizardText {
    // The frame
    GraphPrevious = 4941,
    GraphNext = 4942,
    GraphDone = 4943,
    GraphColumnsPage = 4974,
    GraphStylePage = 4975,
    GraphXAxisPage = 4976,
    GraphYAxisPage = 4977,
    GraphLegendPage = 4978,
    GraphFramePage = 4979,

    // The data source
    GraphOwnSourceTree = 4938,
    GraphUsesSection = 4939,
    GraphUsesOwnSource = 4940,

    // The columns
    GraphColumnTree = 4945,
    GraphRowLabels = 4946,
    GraphShowFields = 4947,
    GraphTitle = 4948,
    GraphFieldList = 4949,
    // From here to GraphFillColor, 7550 to 7580 are used without a gap, so a text added to one
    // group cannot take the number after its neighbour's.
    GraphTreeRoot = 7550,
    GraphTreeColumn = 7551,
    GraphTreeTitle = 7552,
    GraphTreeValue = 7553,
    GraphAddColumn = 7554,
    GraphInsertColumn = 7555,
    GraphDeleteColumn = 7556,
    GraphAddValue = 7557,
    GraphEditTitle = 7558,
    GraphEditValue = 7559,
    GraphValueCaption = 7560,
    GraphLabelCaption = 7561,

    // The style
    GraphThreeD = 4953,
    GraphFilled = 4955,
    GraphRotated = 4956,
    GraphBackColor = 4957,
    GraphBars = 7562,
    GraphLines = 7563,
    GraphPies = 7564,
    GraphHorizontalBars = 7565,
    GraphStacks = 7566,
    GraphPercentStacks = 7567,
    GraphTitleFont = 7568,

    // The axes
    GraphLabelEvery = 4960,
    // There is one set of axis texts for two page captions, GraphXAxisPage and GraphYAxisPage, so
    // the wording has to suit either axis.
    GraphHeader = 4961,
    GraphScale = 4962,
    GraphAutoScale = 4963,
    GraphMinimum = 4964,
    GraphMaximum = 4965,
    GraphBase = 4966,
    GraphFormat = 4967,
    GraphSteps = 4968,
    GraphAutoSteps = 4969,
    GraphMajorStep = 4970,
    GraphMinorStep = 4971,
    GraphLabelFont = 7569,
    GraphHeaderFont = 7570,
    GraphMajorColor = 7571,
    GraphMinorColor = 7572,

    // The legend
    GraphShowLegend = 4958,
    GraphLegendPlace = 4959,
    GraphLegendAbove = 7573,
    GraphLegendLeft = 7574,
    GraphLegendBest = 7575,
    GraphLegendRight = 7576,
    GraphLegendBelow = 7577,
    GraphBorderColor = 7578,
    GraphLegendFont = 7579,

    // The walls
    GraphLeftWall = 4950,
    GraphBackWall = 4951,
    GraphFloor = 4952,
    // 4954 comes from the middle of the style's numbers, between GraphThreeD at 4953 and
    // GraphFilled at 4955.
    GraphAngle = 4954,
    GraphGrid = 4973,
    GraphFillColor = 7580,
};

} // namespace tessaly::Text
