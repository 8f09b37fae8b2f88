#pragma once
// Which rows a transfer writes and what a type row concerns: the output variables of a
// channel and the synchronisation filter.

#include "model/param_entry.h"

namespace transfer::rules {

// The row kinds are the editor's (model::rowKind): a transfer writes row 10 element by element,
// changes a multi output's type for the type rows, writes the device type only while neither
// multi output of the channel is bound, and writes the formatted value of every other row.

// The channel of a row of channel k (17 + 9k to 25 + 9k); -1 for the general rows.
int channelOfRow(int row);
// The NvoTable rows of channel k's multi outputs: 4k + 3 and 4k + 4.
int multiOutNvoRow(int channel, bool second);
// Whether the row's log line is a type row's (form C with one device).
bool isTypeRow(int row);

// What a synchronising pass does with a row, whether it is marked or not.
enum class SyncAction {
    Report,      // device-specific: reported as not synchronisable, not written, mark kept
    ClearMarks,  // general but not in use: only its marks are cleared
    Write,       // general and in use: written to every device
};
SyncAction syncAction(const model::ParamEntry& row);

}  // namespace transfer::rules
