/*
 * Runs one main-window view update. The environment is read first and outside the steps, so a
 * failure there reaches the caller and no other duty runs. The table fill, the documentation
 * choice, the product name, the optional editor refresh and the help display then run as steps
 * whose failures are skipped.
 */
#include "model/update_view.h"

#include "model/help_display.h"
#include "platform/core/steps.h"

namespace model {

void UpdateView(ViewSettings& settings, ui::RichTextBox& RTHinweis,
                const std::function<void()>& refreshFields, int16_t VariantSet, bool RefreshFields,
                std::string_view HelpKind, int16_t HelpIndex) {
    std::string language;  // stays empty unless this call reads the environment
    if (settings.environment.EnvironmentPending) language = readEnvironment(settings.environment);

    platform::ignoreStepByStep({
        [&] { fillVariantTables(settings.variants, VariantSet); },
        [&] { selectDocumentationFiles(settings.documentation, language); },
        [&] { settings.ProductName = std::string(kProductName); },
        [&] {
            // An empty std::function is skipped, so a caller with no editor may pass none even
            // when RefreshFields is set.
            if (RefreshFields && refreshFields) refreshFields();
        },
        [&] { showHelp(RTHinweis, HelpKind, HelpIndex); },
    });
}

}  // namespace model
