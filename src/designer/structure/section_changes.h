#pragma once

#include "engine/model/band_type.h"

#include <memory>
#include <vector>

// How the section commands keep the designer window, if there is one, in step with what they do.

namespace tessaly {

class ReportDocument;
class tsBand;
class tsSection;

using BandList = std::vector<std::unique_ptr<tsBand>>;

/// Takes over a text that is being typed in place.
void EndTextEdit(const ReportDocument& report);

/// Takes the bands of some types out of a section, after ending any typing in them.
BandList TakeBands(tsSection& section, bool (*leaves)(BandType type));

/// Destroys bands that have left their section. Should the current section go with one of their frames,
/// its neighbour is entered.
void DestroyBands(ReportDocument& report, BandList bands);

/// The end of a command that was carried out: repaints, marks the report changed and answers true.
bool NoteChanged(ReportDocument& report);

} // namespace tessaly
