/*
 * Reads the state panel of PlugInStatus and compares it with the online state text.
 */
#include "editor/status_panels.h"

namespace editor {

std::string statusText(const fMain& form) { return form.PlugInStatus.panel(kPanelState).text; }

bool deviceOnline(const fMain& form) { return statusText(form) == kStateOnline; }

}  // namespace editor
