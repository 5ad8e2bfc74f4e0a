#pragma once

#include "engine/drawobjects/object_codes.h"

#include <QDataStream>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <tuple>

// What the probe module, which runs inside the host, tells a test. All places are on the screen.

namespace tessaly::test {

struct ShownBand {
    QString caption;
    QRect area;  ///< It starts at the left margin and is as wide as the paper.
    QPoint grip; ///< The button in the band bar that changes its height.

    auto Members() { return std::tie(caption, area, grip); }
    bool operator==(const ShownBand&) const = default;
};

struct ShownObject {
    DrawObjectType type;
    QString band;
    QRect box;
    QString text; ///< Of a text, or a field's expression.
    bool selected;

    auto Members() { return std::tie(type, band, box, text, selected); }
    bool operator==(const ShownObject&) const = default;
};

struct ScreenState {
    QPoint pointer; ///< Where the host has last seen it.
    bool buttonDown = false;
    QString window; ///< The title of the one that has the keyboard.
    QString child;  ///< That of the frame's active child.
    /// What can be clicked now: menu entries, buttons and rows by caption, and controls by name.
    QMap<QString, QRect> targets;
    // Of the section that the active designer window shows.
    QList<ShownBand> bands;
    QList<ShownObject> objects;
    /// The section tabs of the active designer window, in the order of the sections.
    QList<QRect> tabs;
    bool editingText = false;
    /// On the page that the active preview shows, trimmed.
    QStringList pageTexts;
    /// Where that page's whole paper lies; it reaches beyond the view when the page can be scrolled.
    QRect paper;
    /// Whether the preview is producing a page, and shows the hourglass.
    bool pageBusy = false;
    /// The text of the line edit that has the keyboard.
    QString typed;
    /// Whether a drag that the host started is under way, or has only just ended.
    bool dragging = false;
    /// Whether the host runs an event loop that it has marked as nested, such as a drag's.
    bool nestedLoop = false;

    auto Members()
    {
        return std::tie(pointer, buttonDown, window, child, targets, bands, objects, tabs, editingText,
                        pageTexts, paper, pageBusy, typed, dragging, nestedLoop);
    }
};

template <class Record>
concept ListsItsMembers = requires(Record record) { record.Members(); };

QDataStream& operator<<(QDataStream& stream, ListsItsMembers auto record)
{
    std::apply([&](auto&... members) { (stream << ... << members); }, record.Members());
    return stream;
}

QDataStream& operator>>(QDataStream& stream, ListsItsMembers auto& record)
{
    std::apply([&](auto&... members) { (stream >> ... >> members); }, record.Members());
    return stream;
}

} // namespace tessaly::test
