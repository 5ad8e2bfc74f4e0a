#pragma once

#include "designer/graphwizard/edited_graph.h"
#include "ui/forms/dialog_window.h"

namespace tessaly {

/// A page of the graph wizard. It writes every change into the graph at once.
class GraphPage : public DialogWindow {
public:
    static constexpr FormTable::Extent extent{300, 172};

    GraphPage(const FormTable& table, QWidget& wizard, EditedGraph& edited)
        : DialogWindow(table, &wizard), edited_(edited)
    {
    }

    /// The page has become current, and loads its controls from the graph.
    virtual void TabSelected() = 0;
    /// The page is left, or the wizard ends. It can prevent neither.
    virtual void TabExiting() {}

protected:
    tsGraph& Graph() const { return edited_.oSample; }

    EditedGraph& edited_;
};

} // namespace tessaly
