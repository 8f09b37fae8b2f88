/*
 * Runs the settings' share of a view update. The environment read comes first and outside the
 * steps, so its failure reaches the caller, and the language it returns decides the documentation
 * step.
 */
#include "model/view_settings.h"

#include "platform/core/steps.h"

namespace model {

void updateViewSettings(ViewSettings& settings, int16_t VariantSet) {
    std::string language;  // stays empty unless this call reads the environment
    if (settings.environment.EnvironmentPending) language = readEnvironment(settings.environment);

    platform::ignoreStepByStep({
        [&] { fillVariantTables(settings.variants, VariantSet); },
        [&] { selectDocumentationFiles(settings.documentation, language); },
        [&] { settings.ProductName = std::string(kProductName); },
    });
}

}  // namespace model
