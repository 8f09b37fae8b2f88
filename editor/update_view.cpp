/*
 * Applies the variant set to the view settings first, then runs the field refresh and the help
 * display as two separate steps, so a failure of the refresh is skipped and the help is still
 * shown. The form overload binds the refresh to RefreshFields on the session and writes the help
 * into RTHinweis.
 */
#include "editor/update_view.h"

#include "editor/editor_refresh.h"
#include "editor/help_display.h"
#include "model/view_settings.h"
#include "platform/core/steps.h"

namespace editor {

void UpdateView(model::ViewSettings& settings, ui::RichTextBox& RTHinweis,
                const std::function<void()>& refreshFields, int16_t VariantSet, bool RefreshFields,
                std::string_view HelpKind, int16_t HelpIndex) {
    model::updateViewSettings(settings, VariantSet);
    platform::ignoreStepByStep({
        [&] {
            // An empty refreshFields is skipped even when RefreshFields asks for a refresh.
            if (RefreshFields && refreshFields) refreshFields();
        },
        [&] { showHelp(RTHinweis, HelpKind, HelpIndex); },
    });
}

void UpdateView(fMain& form, Session& session, int16_t VariantSet, bool RefreshFields,
                std::string_view HelpKind, int16_t HelpIndex) {
    UpdateView(
        session.view, form.RTHinweis, [&] { editor::RefreshFields(form, session); }, VariantSet,
        RefreshFields, HelpKind, HelpIndex);
}

}  // namespace editor
