#include "editor/update_view.h"

#include "model/update_view.h"

namespace editor {

void UpdateView(fMain& form, Session& session, int16_t VariantSet, bool RefreshFields,
                std::string_view HelpKind, int16_t HelpIndex) {
    // The editor refresh from the property values comes with the editor's pages; until then
    // there is nothing to refresh.
    model::UpdateView(
        session.view, form.RTHinweis, [] {}, VariantSet, RefreshFields, HelpKind, HelpIndex);
}

}  // namespace editor
