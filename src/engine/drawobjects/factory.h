#pragma once

#include "engine/drawobjects/object_codes.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace tessaly {

class tsDataSource;
class tsRectangle;

/// What a new object is made from; each kind takes what it needs.
struct NewDrawObject {
    QPoint origin;
    QSize size;
    QString displayText;
    tsDataSource* dataSource;
};

using DrawObjectMaker = std::function<std::unique_ptr<tsRectangle>(const NewDrawObject&)>;

/// Adds a kind that is built on higher layers: frames, cross-tab fields and graphs.
void RegisterDrawObject(DrawObjectType type, DrawObjectMaker maker);

/// A new object of that kind, or none for an unknown type code.
std::unique_ptr<tsRectangle> CreateTsDrawObject(DrawObjectType type, QPoint origin = {}, QSize size = {0, 0},
                                                const QString& displayText = {},
                                                tsDataSource* dataSource = nullptr);

} // namespace tessaly
