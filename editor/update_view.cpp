#include "editor/update_view.h"

#include "editor/editor_refresh.h"
#include "model/update_view.h"

namespace editor {

void UpdateView(fMain& form, Session& session, int16_t VariantSet, bool RefreshFields,
                std::string_view HelpKind, int16_t HelpIndex) {
    model::UpdateView(
        session.view, form.RTHinweis, [&] { editor::RefreshFields(form, session); }, VariantSet,
        RefreshFields, HelpKind, HelpIndex);
}

}  // namespace editor
