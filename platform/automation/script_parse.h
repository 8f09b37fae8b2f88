#pragma once
// The JSON arguments of director script lines. Words are split by ui::nextScriptWord and a
// `ui ...` line is parsed by ui::parseScriptLine (platform/ui/script.h), the one grammar of the
// form model's requests.

#include <string_view>

#include "platform/automation/dispatch.h"

namespace automation::script {

inline constexpr const char* kScriptObjectKey = "@";

// The blank-separated JSON values of a text as an array: `13 7 "a b" [1,2]`. A word `@NAME`
// stands for the script's object NAME and becomes {"@": "NAME"} (the runner puts the object in
// its place). Throws platform::Error naming the text that is not a JSON value.
Value parseValues(std::string_view text);

}  // namespace automation::script
