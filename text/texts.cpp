/*
 * Holds the five message tables as constant-initialized globals and refills them on request.
 * applyLanguage first empties every table and the help tables, then records the language. It stops
 * there when the setting parses to None. Otherwise it fills four tables from the data lists of the
 * chosen language, with any language other than German taking the English lists. It fills the
 * button-function table entry by entry.
 */
#include "text/texts.h"

#include <string>

#include "platform/core/log.h"
#include "text/help_texts.h"
#include "text/text_data.h"

namespace text {

constinit TextTable<31> RegistrationTexts;
constinit TextTable<kButtonFunctionTableSize> ButtonFunctionTexts;
constinit TextTable<11> PlugInTexts;
constinit TextTable<52> MainTexts;
constinit TextTable<4> LearnTexts;

namespace {
Language filledLanguage = Language::None;
}

void logIndexOutsideTable(std::size_t index, std::size_t size) {
    platform::logLine("text", "message index " + std::to_string(index) +
                                  " is outside its table of " + std::to_string(size) +
                                  " entries; the message is empty");
}

Language tableLanguage() { return filledLanguage; }

Language applyLanguage(std::string_view languageSetting) {
    const Language language = parseLanguage(languageSetting);
    const bool german = language == Language::German;
    RegistrationTexts.clear();
    ButtonFunctionTexts.clear();
    PlugInTexts.clear();
    MainTexts.clear();
    LearnTexts.clear();
    fillHelpTexts(language);
    filledLanguage = language;
    // Returning here leaves every table empty, so each message read afterwards is the empty text.
    if (language == Language::None) return language;

    RegistrationTexts.fill(german ? data::registrationTextsGerman()
                                  : data::registrationTextsEnglish());
    PlugInTexts.fill(german ? data::plugInTextsGerman() : data::plugInTextsEnglish());
    MainTexts.fill(german ? data::mainTextsGerman() : data::mainTextsEnglish());
    LearnTexts.fill(german ? data::learnTextsGerman() : data::learnTextsEnglish());
    // These entries are keyed by each function's code, not by position in the list.
    for (const auto& function : buttonFunctions())
        ButtonFunctionTexts.set(function.code, buttonFunctionText(function, language));
    return language;
}

}  // namespace text
