#pragma once
// Small pieces the registration routines share.

#include <functional>
#include <string>
#include <string_view>

namespace plugin {

// Runs a step whose failure the routine skips; the failure is logged with `what`. False when
// it failed.
bool skipFailure(std::string_view what, const std::function<void()>& step);

// Sets the progress window's label and lets pending events run.
void showProgressLabel(const std::string& text);

// The message tables are filled when the main window loads; registration may run without it.
// Fills them in `language` (English when it is empty) when nothing has filled them yet, so the
// registration's messages are not empty.
void ensureMessageTexts(const std::string& language);

}  // namespace plugin
