#pragma once

// Making and measuring the objects of the wizards' layouts.

#include <QPoint>
#include <QString>

namespace tessaly {

class ExpressionField;
class tsBand;
class tsField;
class tsRectangle;
class tsSection;
class tsText;
struct FontSettings;

/// Adds a field of one line, as wide as the expression's present value.
tsField& PlaceField(tsBand& band, const QString& expression, const FontSettings& font, QPoint origin);
/// The same for a field of the data, with room for what its other rows may hold.
tsField& PlaceField(tsBand& band, const ExpressionField& field, const FontSettings& font, QPoint origin);

/// Adds a text that is just large enough, and wraps rather than pass the right edge of the print area.
tsText& PlaceText(tsBand& band, const QString& words, const FontSettings& font, QPoint origin);
/// Sizes a placed text by the number of its characters, unless that would cut it or take more than `room`.
void SizeByCharacters(tsText& text, int room);
/// Centres the report's title, or the default one when it has none.
tsText& PlaceTitle(tsBand& band, int top);

/// Whether its values may be longer than a placed field is wide, as those of a memo are.
bool HoldsLongTexts(const ExpressionField& field);

/// The room for one row of the data: that of a column or label, or else all between the margins.
int RowWidth(const tsSection& section);

/// Narrows an object that reaches beyond `right`.
void KeepWithin(tsRectangle& object, int right);

/// From the band's top to the bottom of its lowest object; 0 when it has none.
int ContentHeight(const tsBand& band);

} // namespace tessaly
