/*
 * Builds the popup of an object as a list of captions, each with a command bound to that object.
 * `GetMenuOptions` picks the `OptionsOf` overload by the pointer type in the variant, and a
 * section hands over to its data source. The entries depend on the state of the object at that
 * moment, as do the check marks, so a list should be built anew for each popup.
 */
#include "designer/datasourcedesign/design_nodes.h"

#include "designer/datasourcedesign/source_commands.h"
#include "engine/datasources/data_source.h"
#include "engine/datasources/sql/sql_query.h"
#include "engine/model/base_section.h"
#include "engine/support/language.h"
#include "engine/support/texts/source_design.h"

#include <type_traits>

namespace tessaly {
namespace {

// `type_identity_t` keeps the command out of the deduction, so `Node` comes from the pointer
// alone. That lets the compiler choose among overloads such as the two of `Menu_AddSQLTable`.
template <class Node>
MenuOption Option(TextId caption, Node* node, bool (*command)(std::type_identity_t<Node>&, CommandWindow&),
                  bool checked = false)
{
    // The guarded pointer is tested when the entry is run, not when it is made. If the object has
    // been destroyed in between, the command is not called and the answer is false, meaning no
    // change.
    const auto run = [target = GuardedPtr<Node>(node), command](CommandWindow& window) {
        return target && command(*target, window);
    };
    return {tsLangString(caption), run, checked};
}

MenuOptionList OptionsOf(std::monostate)
{
    return {};
}

MenuOptionList OptionsOf(tsDataSource* source)
{
    // Sorting and filtering are offered once there is a primary table; before that, adding one is
    // the only entry.
    if (!source->oPrimary)
        return {Option(Text::AddTableOption, source, Menu_AddTable)};
    return {Option(Text::SortOrderOption, source, Menu_SetSortOrder, !source->aSortOrder.empty()),
            Option(Text::OptimizeSortOption, source, Menu_SetOptimizeSort, source->lOptimizeSort),
            Option(Text::FilterOption, source, Menu_SetFilter, !source->cFilterExp.isEmpty()),
            Option(Text::OptimizeFilterOption, source, Menu_SetOptimizeFilter, source->lOptimizeFilter)};
}

MenuOptionList OptionsOf(tsBaseSection* section)
{
    return section->DataSource() ? OptionsOf(section->DataSource()) : MenuOptionList{};
}

MenuOptionList OptionsOf(tsRDDTable* table)
{
    // A query arrives here as a `tsRDDTable`, so the overload cannot tell it apart. Entries built
    // from `query` bind the commands that take a `tsSQLQuery`.
    auto* query = dynamic_cast<tsSQLQuery*>(table);
    MenuOptionList options{Option(Text::AddTableOption, table, Menu_AddTable), {}};

    // A FROM tree has one root, so this entry goes away once it is set. Further tables are added
    // from the popup of an SQL table.
    if (query && !query->oPrimary)
        options.push_back(Option(Text::AddSqlTableOption, query, Menu_AddSQLTable));
    // A table with a parent is reached through its relationship. Index, seek and while conditions
    // are offered for a root table that is no query.
    if (table->oParent) {
        options.push_back(Option(Text::RelationshipOption, table, Menu_SetRelationship));
    } else if (!query) {
        options.push_back(
            Option(Text::PrimaryIndexOption, table, Menu_SetPrimaryIndex, !table->cNtx.isEmpty()));
        options.push_back(Option(Text::SeekOption, table, Menu_SetSeek, !table->cSeekExp.isEmpty()));
        options.push_back(Option(Text::WhileOption, table, Menu_SetWhile, !table->cWhileExp.isEmpty()));
    }
    if (query) {
        options.push_back(Option(Text::LoginOption, query, Menu_SetLogin));
        options.push_back(Option(Text::SqlOption, query, Menu_SetSQL));
    } else {
        options.push_back(Option(Text::DriverOption, table, Menu_SetRDD));
    }

    options.insert(options.end(), {{}, Option(Text::DeleteTableOption, table, Menu_DeleteItem)});
    return options;
}

MenuOptionList OptionsOf(tsSQLTable* table)
{
    MenuOptionList options{Option(Text::AddSqlTableOption, table, Menu_AddSQLTable),
                           {},
                           Option(Text::DeleteTableOption, table, Menu_DeleteItem)};
    if (table->oParent)
        options.insert(options.end(), {{}, Option(Text::RelationshipOption, table, Menu_SetRelationship)});
    return options;
}

} // namespace

MenuOptionList GetMenuOptions(DesignObject object)
{
    return std::visit([](auto node) { return OptionsOf(node); }, object);
}

} // namespace tessaly
