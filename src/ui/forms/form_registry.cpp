/*
 * Keeps one list of form tables for the whole program, as pointers in order of registration,
 * duplicates included.
 */
#include "ui/forms/form_registry.h"

namespace tessaly {
namespace {

std::vector<const FormTable*> registered;

} // namespace

void RegisterForms(std::initializer_list<const FormTable*> tables)
{
    registered.insert(registered.end(), tables);
}

const std::vector<const FormTable*>& RegisteredForms()
{
    return registered;
}

} // namespace tessaly
