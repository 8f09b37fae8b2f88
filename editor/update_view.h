#pragma once
// UpdateView of the main window: environment, device variant tables, documentation files, the
// editor refresh and the help display (model/update_view.h), on the session's settings and the
// window's information box.

#include <cstdint>
#include <string_view>

#include "editor/fmain.h"
#include "editor/session.h"

namespace editor {

void UpdateView(fMain& form, Session& session, int16_t VariantSet, bool RefreshFields,
                std::string_view HelpKind, int16_t HelpIndex);

}  // namespace editor
