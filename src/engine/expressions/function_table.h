#pragma once

#include <QStringList>

namespace tessaly {

/// The signatures that the expression builder offers, such as "SubStr(c,n,n)": the built-in ones, then those
/// of the function libraries. The letters are n for a number, c text, d date, l logical and x any value.
const QStringList& aFunctionTable();

/// Sets the table back to the built-in signatures.
void _InittsFunctionArray();

/// Builds the table and loads the libraries named in the section "FunctionLibs" of the settings file, in
/// place of any loaded before. One that cannot be loaded, lacks `tsFunctionList`, fails in it or lists
/// nothing is skipped silently. Answers how many stay loaded.
int InittsFunctionLibraries();

/// Withdraws the libraries' functions and unloads them, as happens by itself at exit.
void AxittsFunctionLibraries();

} // namespace tessaly

/// The entry that a function library exports. It makes its functions callable with `RegisterFunction` and
/// answers their signatures in UTF-8, ended by a null pointer.
extern "C" const char* const* tsFunctionList();
