#pragma once

#include "ui/controls/bitmap_button.h"

// The buttons that move entries between a list of what is available and a list of what is chosen. They are 20
// pixels square whatever their place in a table, and need no caption there.

namespace tessaly {

class tsSelectButton : public tsBitmapButton {
public:
    explicit tsSelectButton(QWidget* parent);
};

class tsSelectAllButton : public tsBitmapButton {
public:
    explicit tsSelectAllButton(QWidget* parent);
};

class tsRemoveButton : public tsBitmapButton {
public:
    explicit tsRemoveButton(QWidget* parent);
};

class tsRemoveAllButton : public tsBitmapButton {
public:
    explicit tsRemoveAllButton(QWidget* parent);
};

} // namespace tessaly
