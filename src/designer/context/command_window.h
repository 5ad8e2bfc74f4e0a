#pragma once

#include <optional>
#include <variant>

class QWidget;

namespace tessaly {

class tsBaseSection;
class tsDataSource;
class tsRDDTable;
class tsSQLTable;

/// What an item of the designer's trees stands for, or nothing.
using DesignObject = std::variant<std::monostate, tsBaseSection*, tsDataSource*, tsRDDTable*, tsSQLTable*>;

/// The window that a section's or a data source's command was chosen in. It owns the command's dialogs and,
/// if it shows a tree, hears what the command adds and removes. Positions count from 0.
class CommandWindow {
public:
    virtual QWidget* Widget() = 0;

    /// The report's sections have changed in some other way than these two tell.
    virtual void Refresh() {}
    /// Without a parent the object is at the top level; without a position it comes last.
    virtual void AddChild(DesignObject /*parent*/, DesignObject /*child*/, std::optional<int> /*position*/,
                          bool /*asAttribute*/)
    {
    }
    virtual void DeleteChild(DesignObject /*parent*/, int /*position*/, bool /*asAttribute*/) {}

protected:
    ~CommandWindow() = default;
};

/// A window that only owns dialogs.
class PlainCommandWindow final : public CommandWindow {
public:
    explicit PlainCommandWindow(QWidget* widget) : widget_(widget) {}

    QWidget* Widget() override { return widget_; }

private:
    QWidget* widget_;
};

} // namespace tessaly
