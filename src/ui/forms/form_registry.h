#pragma once

#include <initializer_list>
#include <vector>

namespace tessaly {

struct FormTable;

/// Lists forms, so that the layout and the texts of all of them can be checked, in any language.
void RegisterForms(std::initializer_list<const FormTable*> tables);

const std::vector<const FormTable*>& RegisteredForms();

} // namespace tessaly
