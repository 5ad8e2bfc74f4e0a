#pragma once

#include "engine/drawobjects/rtf/rtf_document.h"

#include <optional>

namespace tessaly {

class GDIObjectCache;
class PtrDevice;
class Value;
struct DrawTextRecord;

/// A piece of rich text, loaded once and laid out any number of times.
class RTF {
public:
    /// Refuses a text that does not start with "{\rtf", and then keeps what it held.
    bool LoadRTFFromDynaString(QStringView text);
    bool LoadRTFFromFile(const QString& fileName);
    /// From a table's current record; see `WorkAreaText`.
    bool LoadRTFFromField(const Value& field, const Value& area);

    void Destroy() { *this = {}; }

    bool IsValid() const { return valid_; }
    RtfError Error() const { return document_.error; }

    const QString& TextBuffer() const { return document_.text; }
    /// -1 when not valid.
    int TextBufferLength() const { return valid_ ? static_cast<int>(document_.text.size()) : -1; }
    const std::vector<FontTableEntry>& FontTable() const { return document_.fonts; }
    const std::vector<ColorTableEntry>& ColorTable() const { return document_.colors; }
    const std::vector<ParaPropEntry>& ParaProp() const { return document_.paragraphs; }
    const std::vector<ChrPropEntry>& ChrProp() const { return document_.runs; }

    /// Points the record's text and four lists at this object, with black standing in for a missing colour
    /// table and a plain paragraph for missing paragraphs.
    void Attach(DrawTextRecord& record) const;

    /// Lays the text out on the device from `startChar`; the box reaches to the end of the print area
    /// unless a size is given. False when not valid.
    bool DrawText(PtrDevice& device, int top = 0, int left = 0, std::optional<int> height = {},
                  std::optional<int> width = {}, int startChar = 1, bool draw = true,
                  GDIObjectCache* cache = nullptr);

    /// Where the last `DrawText` ended; -1 when not valid.
    int LastPrintedChar() const { return valid_ ? lastPrintedChar_ : -1; }
    int LastPrintedRow() const { return valid_ ? lastPrintedRow_ : -1; }

private:
    bool Load(QStringView source);

    RtfDocument document_;
    bool valid_ = false;
    int lastPrintedChar_ = 0;
    int lastPrintedRow_ = 0;
};

} // namespace tessaly
