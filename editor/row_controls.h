#pragma once
// The way from a property row's text to the friendlier controls that show and edit it: the
// fan-stage and receive-LED lists, the long-press and sun-blind elements with the function list,
// the two network-variable type lists and the device-type list of a channel. The row handling of
// an edited field and the editor refresh after reading both use these.
//
// Setting a list runs its own selection handling, as a user's pick does. Each function shows
// what it can and throws platform::Error when the text is not of the row's form (no number, too
// few parts, no state bits); a value that no list entry shows leaves the list as it is.

#include <string_view>

#include "editor/fmain.h"

namespace editor {

// Fan stages (row 2) and device type (row 23 + 9c) by the number of the text.
void showFanStages(fMain& form, std::string_view text, std::string_view separator);
void showDeviceType(fMain& form, int channel, std::string_view text, std::string_view separator);
// Receive LED (row 11) by bits 0 and 1 of the state text.
void showReceiveLed(fMain& form, std::string_view text);
// The long-press times (row 6, "t1;t2;t3;t4") into txtNcielement(16 to 19).
void showLongPressTimes(fMain& form, std::string_view text);
// A sun-blind row (12 to 15, "FUNCTION SETTING ROTATION"): the setting and the rotation into
// their elements, except `keepElement` (the one the user is typing into), and the function list
// by the exact function name.
void showSunblind(fMain& form, int row, std::string_view text, int keepElement = -1);
// The type list of nvoMultiOut_1 (`second` false) or nvoMultiOut_2 of the channel, by the type
// whose descriptor the text is.
void showNvType(fMain& form, int channel, bool second, std::string_view text);

}  // namespace editor
