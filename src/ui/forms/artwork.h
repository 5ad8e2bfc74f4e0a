#pragma once

#include <QIcon>
#include <QString>

namespace tessaly {

/// The picture resources/NAME.svg.
inline QIcon Artwork(const QString& name)
{
    return QIcon(":/tessaly/" + name + ".svg");
}

} // namespace tessaly
