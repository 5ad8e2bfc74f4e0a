#pragma once

// The texts of the objects' context menu, the field wizard and the object inspector.

namespace tessaly::Text {

enum ObjectEditingText {
    AlignObjectsHelp = 4986,
    PositionAndSizeHelp = 4928,

    FieldWizardCaption = 4658,
    FieldWizardTable = 4051,
    SystemFunctions = 4641,
    ReportVariables = 4642,

    ObjectInspectorCaption = 4705,
    EllipseObject = 4800,
    FrameObject = 4801,
    FieldObject = 4802,
    LineObject = 4803,
    PictureObject = 4804,
    RectangleObject = 4805,
    TextObject = 4806,
    GraphObject = 4985,
};

} // namespace tessaly::Text
