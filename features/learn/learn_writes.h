#pragma once
// What the learn-in writes to the device, each write followed by its log line with the value
// read back: the channel's learn bit of nviLearn (the request and its cancellation) and the
// channel's sensor ID (typed in, or copied from nvoLearnID).

#include <string>

#include "editor/fmain.h"
#include "editor/session.h"

namespace features {

// The row of UCPTenoceanID of a channel.
int sensorIdRow(int channel);

// Sets the learn bit of the session's LearnChannel in txtNvi(0) to `request` and writes it to
// nviLearn, logging the header and the variable's line; the field is then unmarked and is the
// device's value. Every step that fails is skipped.
void writeLearnBit(editor::fMain& form, editor::Session& session, bool request);

// Gives the channel its sensor ID: the catalogue's value, the (hidden) field with its label,
// the device's property, then the log line. Throws when the property cannot be written.
void writeSensorId(editor::fMain& form, editor::Session& session, int channel,
                   const std::string& id);

}  // namespace features
