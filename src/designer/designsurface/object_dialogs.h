#pragma once

// The dialogs that the mouse opens for an object.

namespace tessaly {

class SectionDesigner;
class tsRectangle;

/// Asks for what a newly drawn object still lacks. False when it is to be discarded.
bool CompleteNewObject(SectionDesigner& designer, tsRectangle& object);

/// What a double click does, which for most kinds is nothing.
void EditObject(SectionDesigner& designer, tsRectangle& object);

} // namespace tessaly
