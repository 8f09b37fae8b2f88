#pragma once
// UpdateView of the main window: the view settings (environment, device variant tables,
// documentation files, model/view_settings.h), then the editor refresh and the help display in
// the window's information box.

#include <cstdint>
#include <functional>
#include <string_view>

#include "editor/fmain.h"
#include "editor/session.h"

namespace ui {
class RichTextBox;
}

namespace editor {

// The duties of one call, selected by its arguments: the settings' share
// (model::updateViewSettings), then
// - RefreshFields: run `refreshFields` (the editor refresh from the property values);
// - HelpKind not empty: show help entry HelpIndex of that kind in `RTHinweis` (showHelp).
// Each of the two is a step whose failure is skipped without a message.
void UpdateView(model::ViewSettings& settings, ui::RichTextBox& RTHinweis,
                const std::function<void()>& refreshFields, int16_t VariantSet, bool RefreshFields,
                std::string_view HelpKind, int16_t HelpIndex);

// The same on the main window and the opened device's session.
void UpdateView(fMain& form, Session& session, int16_t VariantSet, bool RefreshFields,
                std::string_view HelpKind, int16_t HelpIndex);

}  // namespace editor
