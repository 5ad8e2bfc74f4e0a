#pragma once

class QWidget;

namespace tessaly {

class tsPicture;
class tsSection;

/// Asks for a new source of the kind that the picture has, a file or an expression, and loads the image.
/// A cancel changes nothing, and neither does a file that cannot be loaded, of which the user is told.
void GetSource(QWidget* owner, tsSection& section, tsPicture& picture);

} // namespace tessaly
