#pragma once

#include "harness/dialogs.h"

#include <QFileDialog>
#include <QObject>
#include <QStringList>

#include <functional>

class QListWidget;
class QMenu;

// The user's actions on the shared controls, as real input events. Rows count from 0.

namespace tessaly::test {

/// Presses the left button on one row, moves to another and lets go.
void DragRow(QListWidget& list, int from, int to);

void RightClickRow(QListWidget& list, int row);

/// Plays the user in the next menu that opens, and closes it if the script leaves it open:
///
///     const MenuDriver user([](QMenu& menu) { ChooseItem(menu, "Delete"); });
///     RightClickRow(tree, 2);
class MenuDriver : public QObject {
public:
    explicit MenuDriver(std::function<void(QMenu&)> script);

    /// Fails the test when no menu came, unless it was allowed not to.
    ~MenuDriver() override;

    /// For a user who cannot tell whether the menu will come.
    void MayNotCome() { mayNotCome_ = true; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::function<void(QMenu&)> script_;
    bool ran_ = false;
    bool mayNotCome_ = false;
};

/// The captions without their "&", and "-" for each separator.
QStringList ItemsOf(const QMenu& menu);

/// Clicks the entry of that caption; fails the test when it is missing or disabled. The command of a
/// `tsPopUpMenu` runs after the script has ended.
void ChooseItem(QMenu& menu, const QString& caption);

/// Types a name into a file dialog, for a script given to `Drive<QFileDialog>`, and presses Enter.
void ChooseFile(QFileDialog& dialog, const QString& name);

} // namespace tessaly::test
