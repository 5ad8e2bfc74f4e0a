#pragma once

#include "engine/model/group.h"

#include <vector>

class QWidget;

// The steps that the section commands share with new reports and the wizards. The section need not be part
// of its report yet. None marks the report changed.

namespace tessaly {

class tsColSetupDlg;
class tsCrossTabSection;
class tsPageSetupDlg;
class tsSection;

/// Lets the user choose the data of a new section and, for a cross-tab, define it. A top-level cross-tab also
/// gets its fixed fields. False after a cancel.
bool SetUpSource(tsSection& section, QWidget* owner);

/// Lets the user edit a cross-tab's definition. False, and nothing changes, after a cancel.
bool DefineCrossTab(tsCrossTabSection& section, QWidget* owner);

/// Lets the user edit the trigger, in terms of the parent's data. One that does not compile may be kept.
bool AskForTrigger(tsSection& section, QWidget* owner);

/// Lets the user choose a label format, and lays the section out for it. False, and nothing changes, after a
/// cancel.
bool SelectLabelType(tsSection& section, QWidget* owner);

/// Takes over the page, also for all that the section triggers.
void ExtractPageSettings(tsSection& section, const tsPageSetupDlg& dialog);

/// Takes over the columns and, for a section with page bands, the margins. With any columns the body becomes
/// one label high, and page header and footer lose their height.
void ExtractColumnSettings(tsSection& section, const tsColSetupDlg& dialog);

/// Puts these groups in place of the section's. One whose `cOldName` names a present group keeps that
/// group's bands, their objects, and the variables that reset at it; any other gets two bands without height.
/// The bands of the groups that are gone are destroyed.
void ConfigureGrouping(tsSection& section, std::vector<tsGroup> groups);

} // namespace tessaly
