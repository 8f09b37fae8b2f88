#pragma once
// Puts the captions of a window's language on its controls: the English texts replace the
// designed German ones; in German only the texts that nothing designed (filled lists) are set.
//
// The captions of a selector belong to several windows (the main window's selector 0 also
// captions the transfer's progress window fStatus). A window applies its own captions when it
// loads; applying them for one window also captions the other windows of the selector that
// exist at that moment. An entry whose control (or tab, or panel) the window lacks is logged,
// and missingCaptionTargets() names them, so that tests catch a caption that cannot show.

#include <string>
#include <vector>

#include "platform/ui/form.h"
#include "text/language.h"

namespace editor {

void applyCaptions(ui::Form& form, int formSelector, text::Language language);

// Puts the designed (German) texts of the window's own entries of the selector on it: what the
// window shows before any language is applied. Window constructors call it.
void applyDesignedCaptions(ui::Form& form, int formSelector);

// The entries of the selector for this window that find no target on it: "control(index)",
// "control tab N", "control panel N".
std::vector<std::string> missingCaptionTargets(ui::Form& form, int formSelector);

}  // namespace editor
