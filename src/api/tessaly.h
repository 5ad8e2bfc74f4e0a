#pragma once

// All that a host needs: the report, the devices that it runs on, the questions that it may ask, and the
// settings, values, tables and connections that a host can hand to it.

#include "api/report.h"
#include "api/startup.h"
#include "api/version.h"
#include "api/wizards.h"
#include "designer/reportwindow/cfg_dlg.h"
#include "designer/reportwindow/report_window.h"
#include "designer/reportwindow/splash.h"
#include "engine/printing/ptr_device.h"
#include "engine/support/environment_settings.h"
#include "engine/support/errors.h"
#include "engine/support/messages.h"
#include "engine/support/progress_box.h"
#include "engine/support/prompts.h"
#include "engine/support/settings.h"
#include "platform/dbf/work_area.h"
#include "platform/dbf/work_areas.h"
#include "platform/odbc/sql_connection.h"
#include "platform/runtime/runtime_settings.h"
#include "platform/runtime/value.h"
#include "platform/spooler/paper.h"
#include "platform/spooler/printers.h"
#include "ui/mdi/host_shell_window.h"
#include "ui/prompts/dialog_prompts.h"
