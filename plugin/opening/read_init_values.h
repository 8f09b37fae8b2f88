#pragma once
// Preparing the editor of an opened device: the first page, and every value read from the
// device into its field.

#include "editor/fmain.h"
#include "editor/session.h"

namespace plugin {

// Shows the general settings page. False when the user chose Abort after an error.
bool SelectActiveTab(editor::fMain& form);

// Rebuilds the catalogue (reading every network variable) unless `catalogueComplete` says the
// opening has just built it without a failed read, shows the variables' values when the device
// is online, reads every configuration property once into its row's device value and its field
// (the device value first, so the field is not marked changed) and refreshes the editor from the
// values. Failing steps ask Abort/Retry/Ignore; false after Abort.
bool ReadInitValues(editor::fMain& form, editor::Session& session, bool catalogueComplete = false);

}  // namespace plugin
