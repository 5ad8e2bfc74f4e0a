#pragma once

#include "engine/drawobjects/image.h"

namespace tessaly {

class Value;

/// The older face of `tsImage`, with the same services under other names.
class DIBMP {
public:
    bool LoadDIBFromFile(const QString& fileName);
    bool LoadDIBFromOpenFile(QIODevice& file);
    bool LoadDIBFromDynaString(QStringView text) { return image_.LoadFromDynaString(text); }
    bool LoadDIBFromResource(const QString& name);
    /// Unlike `tsImage`, it lets the block's errors through.
    bool LoadDIBFromCodeBlock(const Block& block);
    /// From a table's current record; see `WorkAreaText`.
    bool LoadDIBFromField(const Value& field, const Value& area);

    /// A height or width of 0 is the picture's own.
    const DIBMP& DrawDIB(DeviceContext& context, int top = 0, int left = 0, int height = 0, int width = 0,
                         int sourceTop = 0, int sourceLeft = 0, bool part = false) const;

    bool WriteDIBToOpenFile(QIODevice& file) const { return image_.Write2OpenFile(file); }
    tsImage Clone() const { return image_.Clone(); }
    void Destroy() { image_.Destroy(); }

    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }
    int Colors() const { return image_.Colors(); }
    bool IsValid() const { return image_.IsValid(); }
    bool IsResource() const { return isResource_; }

private:
    tsImage image_;
    bool isResource_ = false;
};

/// The number of colour-table entries that a BMP information or core header announces.
unsigned DIBColors(QByteArrayView header);

} // namespace tessaly
