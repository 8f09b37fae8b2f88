#pragma once
// The messages of registration, template creation and command registration: every use of
// RegistrationTexts in this folder goes through regText() with a name of text::reg.

#include <string>

#include "text/texts.h"

namespace plugin {

inline const std::string& regText(std::size_t id) { return text::RegistrationTexts[id]; }

}  // namespace plugin
