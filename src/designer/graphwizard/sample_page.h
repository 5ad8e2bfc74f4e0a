#pragma once

#include "designer/graphwizard/graph_page.h"
#include "platform/graphics/color.h"

#include <QString>

#include <functional>
#include <vector>

namespace tessaly {

class DeviceContext;
class tsGraphFont;

/// One property of a graph or of one of its parts.
template <class Type>
struct GraphSetting {
    std::function<Type()> get;
    std::function<void(Type)> set;
};

template <class Part, class Type, class Owner, class Setter>
GraphSetting<Type> SettingOf(Part& part, Type (Owner::*get)() const, Setter set)
{
    return {std::bind_front(get, &part), std::bind_front(set, &part)};
}

/// A page that shows the graph as it stands, and whose controls are tied to its settings. They are loaded
/// whenever the page is entered, and the sample follows each change.
class SamplePage : public GraphPage {
public:
    /// The first row of every such page's table.
    static constexpr forms::Control sampleControl{"Sample", forms::Canvas, {7, 6, 133, 123}};

    SamplePage(const FormTable& table, QWidget& wizard, EditedGraph& edited);

    void TabSelected() override;

protected:
    /// Fonts that the user chooses as one. The chooser starts from the first.
    using Fonts = std::vector<tsGraphFont*>;

    void BindCheckBox(const char* name, const GraphSetting<bool>& setting);
    void BindSpinner(const char* name, const GraphSetting<int>& setting);
    void BindText(const char* name, const GraphSetting<QString>& setting);
    /// The font's button is enabled only while there is a text.
    void BindCaption(const char* edit, const GraphSetting<QString>& text, const char* button,
                     tsGraphFont& font);
    /// A radio button that stands for one value of a setting.
    template <class Code>
    void BindChoice(const char* name, const GraphSetting<Code>& setting, Code code)
    {
        loaders_.push_back([=, this] { SetChecked(name, setting.get() == code); });
        WhenEdited(name, [=] { setting.set(code); });
    }
    void BindColorButton(const char* name, const GraphSetting<Color>& setting);
    void BindFontButton(const char* name, tsGraphFont& font);
    /// The button does nothing while there are no such fonts.
    void BindFontButton(const char* name, const std::function<Fonts()>& fonts);

    /// For a control that is tied to no single setting.
    void WhenEdited(const Names& names, const Handler& change);

    /// Brings up to date what depends on the settings. Called after loading and after each change.
    virtual void FollowSettings() {}

    /// The arrangement puts the rows along the X axis and the columns in the legend, or the other way round.
    Fonts CategoryFonts() const;
    Fonts SeriesFonts() const;

    void PaintGraph(DeviceContext& context) const;

private:
    Fonts ColumnFonts() const;
    void ChooseGraphFont(const Fonts& fonts);

    std::vector<Handler> loaders_;
};

} // namespace tessaly
