#pragma once

namespace tessaly {

struct RtfDocument;

/// Reads each run's text, so far taken for Windows-1252, in the character set of its font. Where two bytes
/// make one character, the positions of the runs and paragraphs follow.
void DecodeCharacterSets(RtfDocument& document);

} // namespace tessaly
