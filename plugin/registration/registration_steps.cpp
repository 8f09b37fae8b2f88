/*
 * Helpers the registration routines share: skipFailure turns an exception from a step into a
 * logged false, showProgressLabel updates the progress window and lets pending events run, and
 * ensureMessageTexts fills message tables that are still empty.
 */
#include "plugin/registration/registration_steps.h"

#include "editor/forms.h"
#include "editor/fprogress.h"
#include "platform/core/event_loop.h"
#include "platform/core/log.h"
#include "text/texts.h"

namespace plugin {

bool skipFailure(std::string_view what, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        // Only std::exception is caught; anything else thrown by the step reaches the caller.
        platform::logLine("registration", std::string(what) + ": " + e.what());
        return false;
    }
}

void showProgressLabel(const std::string& text) {
    editor::progressForm().lblStatus.setCaption(text);
    platform::doEvents();
}

void ensureMessageTexts(const std::string& language) {
    // Without a registered language the messages are English rather than empty.
    if (text::tableLanguage() == text::Language::None)
        text::applyLanguage(language.empty() ? "english" : language);
}

}  // namespace plugin
