#pragma once

#include <QPoint>

// Where moved, pasted and dropped objects come to lie, in object coordinates.

namespace tessaly {

class BoundingBox;
class tsBand;
class tsRectangle;
class tsSection;

void MoveBy(tsRectangle& object, QPoint distance);

/// The point of the area that is nearest to `point`.
QPoint Confined(QPoint point, const BoundingBox& area);

/// How far a box must move to lie on the paper and within the stack of bands; of one that is too large, only
/// one edge is brought in. It stays where the report file can hold its position, however far the paper or the
/// margins reach.
QPoint DistanceOntoPage(const tsSection& section, const BoundingBox& box);

/// How far a box must move sideways to lie midway between the margins.
QPoint DistanceToMiddle(const tsSection& section, const BoundingBox& box);

/// Moves an object that reaches past the right margin to the left, no further than the left margin, and
/// narrows one that is still too wide then. For one that starts beyond the right margin, the paper's edge
/// stands in for the margin.
void KeepWithinRightMargin(tsRectangle& object, const tsSection& section);

/// Moves the object up or down into the band's rows. One that is too high starts on the first.
void KeepInBand(tsRectangle& object, const tsBand& band);

/// Moves the object so that at least its first row is one of the band's: on a caption strip it cannot be
/// seen.
void MoveOffStrip(tsRectangle& object, const tsBand& band);

/// The band that an object belongs to where it lies: that of its upper edge. An object that hangs mostly
/// below that band is moved to the top of the next, if there is one. The section must have bands.
tsBand& SettleInBand(tsRectangle& object, const tsSection& section);

/// Puts one of a band's objects in front of all those of another. Nothing happens when the bands are the
/// same.
void TransferDrawObject(const tsRectangle& object, tsBand& band, tsBand& target);

/// Settles an object whose upper edge has left the rows of its band, so that it can be seen and clicked where
/// it lies. A field that a cross-tab has placed is brought back into its own band instead.
void RehomeStray(tsRectangle& object, const tsSection& section);

} // namespace tessaly
