#pragma once

#include "engine/drawobjects/print_context.h"
#include "engine/drawobjects/read_context.h"
#include "engine/drawobjects/rectangle.h"
#include "engine/expressions/expression_scope.h"
#include "engine/printing/gdi_object_cache.h"
#include "engine/printing/ptr_device.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/recorded_page.h"

#include <QByteArrayList>
#include <QImage>

#include <ostream>

namespace tessaly {

void PrintTo(const BoundingBox& box, std::ostream* out);
void PrintTo(const Edges& edges, std::ostream* out);

namespace test {

/// A section whose only name is "Row.Value". Texts that start with "?" do not compile.
class OneValueScope : public ExpressionScope {
public:
    FieldList Fields() override { return {}; }
    std::vector<ExpressionTable*> Tables() override { return {}; }
    std::vector<ExpressionVariable*> Variables() override { return {}; }
    Block ExpBlk(const QString& text) override;

    Value value;
    int evaluations = 0;
};

/// A block that raises an error.
Block FailingBlock();

/// A page that objects print on.
class Sheet {
public:
    Sheet();

    /// The context of an ordinary output at the page's corner.
    PrintContext Output(int pageLimit = 900);
    PrintContext Reprint(int pageLimit = 900);
    PrintContext Measuring();

    void NewPage();

    RecordedPage page;

private:
    DeviceContext context_{page};
    PtrDevice device_;
    GDIObjectCache cache_;
};

/// The object as the design view shows it, on yellow.
QImage Painted(const tsRectangle& object, const PaintOptions& options = {});

QImage PlainImage(int width, int height, QColor color = Qt::red);
QByteArray ImageFile(const QImage& image, const char* format = "BMP");

/// A record as it is stored, put together without the writer.
QByteArray StoredRecord(const char* version, const QByteArrayList& fields);
/// The common record of a plain object of 200 by 100 at (10, 20).
QByteArray CommonRecord();

QByteArray Written(const tsRectangle& object, bool scrambled = false);

struct ReadOptions {
    double scale = 1;
    int verticalOffset = 0;
    QString dataFolder = {};
    QString reportFolder = {};
    bool scrambled = false;
};

/// Has the object read `stored`, and expects it to take all of it and no more.
bool Read(tsRectangle& object, const QByteArray& stored, const ReadOptions& options = {});

} // namespace test
} // namespace tessaly
