#pragma once

#include <QIcon>
#include <QImageReader>
#include <QString>

namespace tessaly {

inline QString ArtworkPath(const QString& name)
{
    return ":/tessaly/" + name + ".svg";
}

/// The picture resources/NAME.svg.
inline QIcon Artwork(const QString& name)
{
    return QIcon(ArtworkPath(name));
}

/// The size at which it was drawn; 0 by 0 when there is no such picture.
inline QSize ArtworkSize(const QString& name)
{
    return QImageReader(ArtworkPath(name)).size().expandedTo({0, 0});
}

} // namespace tessaly
