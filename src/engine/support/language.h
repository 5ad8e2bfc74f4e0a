#pragma once

#include "engine/support/text_id.h"
#include "engine/support/texts/common.h"

#include <QString>

// A language module exports `TSVERSION26` and `const char* tsLoadString(int number)`, which answers UTF-8,
// or null for a number that it does not know.

namespace tessaly {

/// The wording of a text; empty when no language module is loaded or the module lacks the text.
QString tsLangString(TextId text);

/// The same for hosts, which know texts by number.
QString tsLangString(int number);

/// Replaces the language module. After a failure none is loaded; a module of the wrong kind is always
/// reported, one that cannot be loaded only the first time.
void SetTsRunLangDLL(const QString& name);

/// Loads the module that the settings name, at start-up. Says nothing when it cannot be loaded.
void _LoadTsLanguageDLL();

/// The system's handle of the language module; null when none is loaded.
void* tsLangDLLHandle();

} // namespace tessaly
