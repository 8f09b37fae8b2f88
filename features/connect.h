#pragma once
// The behaviours of features/ on the main window (help and About; learn-in, monitoring,
// parameter files and print come with their features). The plug-in adds this connector to the
// editor's list once at start-up (editor::addConnector).

#include "editor/fmain.h"
#include "editor/session.h"

namespace features {

void connect(editor::fMain& form, editor::Session& session);

}  // namespace features
