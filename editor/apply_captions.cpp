/*
 * Applies the caption table's entries to windows. applyCaptions and applyDesignedCaptions pick a
 * selector's entries and hand each one to apply, which finds the target through target and sets
 * the text by property kind. missingCaptionTargets runs the same lookup without setting anything.
 * Entries for windows that do not exist are skipped, and a target a window lacks is logged.
 */
#include "editor/apply_captions.h"

#include "platform/core/log.h"
#include "platform/ui/ui.h"
#include "text/captions.h"

namespace editor {
namespace {

std::string targetName(const text::CaptionText& entry) {
    std::string name(entry.control);
    // Example: control "txt", index 2, and a PanelText entry for item 3 give "txt(2) panel 3".
    if (entry.index != text::kNoIndex) name += "(" + std::to_string(entry.index) + ")";
    if (entry.property == text::CaptionProperty::TabCaption)
        name += " tab " + std::to_string(entry.item);
    if (entry.property == text::CaptionProperty::PanelText)
        name += " panel " + std::to_string(entry.item);
    return name;
}

// The entry's control, or null when the window has no such control, tab or panel. The form
// itself is the target of an entry without a control (returned as null with `self` set).
ui::Control* target(ui::Form& form, const text::CaptionText& entry, bool& found) {
    found = true;
    // An entry without a control names the window itself, so found stays true and null comes back.
    if (entry.control.empty()) return nullptr;
    ui::Control* control = form.findControl(entry.control, entry.index);
    if (auto* tabs = dynamic_cast<ui::TabStrip*>(control);
        tabs && entry.property == text::CaptionProperty::TabCaption && entry.item >= tabs->tabs())
        control = nullptr;
    if (auto* bar = dynamic_cast<ui::StatusBar*>(control);
        bar && entry.property == text::CaptionProperty::PanelText &&
        (entry.item < 1 || entry.item > bar->panelCount()))
        control = nullptr;
    found = control != nullptr;
    return control;
}

void apply(ui::Form& form, const text::CaptionText& entry, const std::string& value) {
    using text::CaptionProperty;
    bool found = false;
    ui::Control* control = target(form, entry, found);
    if (!found) {
        platform::logLine("captions", form.name() + " has no " + targetName(entry) +
                                          " for the caption \"" + value + "\"");
        return;
    }
    // A null control with found set is the form itself, which takes only a Caption; other
    // properties are dropped.
    if (!control) {
        if (entry.property == CaptionProperty::Caption) form.setCaption(value);
        return;
    }
    switch (entry.property) {
        case CaptionProperty::Caption:
            control->set("Caption", value);
            break;
        case CaptionProperty::ToolTipText:
            control->setToolTipText(value);
            break;
        case CaptionProperty::Text:
            control->set("Text", value);
            break;
        case CaptionProperty::ListItem:
            if (auto* combo = dynamic_cast<ui::ComboBox*>(control)) {
                // An item index inside the list replaces that entry, and any later index appends.
                // With two items, item 5 becomes the third. Controls other than a ComboBox ignore
                // ListItem.
                if (entry.item < combo->listCount())
                    combo->setList(entry.item, value);
                else
                    combo->addItem(value);
            }
            break;
        case CaptionProperty::TabCaption:
            static_cast<ui::TabStrip*>(control)->setTabCaption(entry.item, value);
            break;
        case CaptionProperty::PanelText:
            static_cast<ui::StatusBar*>(control)->setPanelText(entry.item, value);
            break;
    }
}

}  // namespace

void applyCaptions(ui::Form& form, int formSelector, text::Language language) {
    // None leaves every designed text in place.
    if (language == text::Language::None) return;
    for (const auto& entry : text::captionTexts()) {
        if (entry.formSelector != formSelector) continue;
        // The window passed in is matched by name; other windows of the selector are found only if
        // they exist at this moment.
        ui::Form* window = entry.form == form.name() ? &form : ui::findForm(entry.form);
        if (!window) continue;  // it applies its captions when it loads
        if (language == text::Language::English)
            apply(*window, entry, entry.english);
        else if (entry.source == text::CaptionSource::Filled)
            apply(*window, entry, entry.german);
    }
}

void applyDesignedCaptions(ui::Form& form, int formSelector) {
    for (const auto& entry : text::captionTexts())
        if (entry.formSelector == formSelector && entry.form == form.name() &&
            entry.source == text::CaptionSource::Designed)
            apply(form, entry, entry.german);
}

std::vector<std::string> missingCaptionTargets(ui::Form& form, int formSelector) {
    std::vector<std::string> missing;
    for (const auto& entry : text::captionTexts()) {
        if (entry.formSelector != formSelector || entry.form != form.name()) continue;
        bool found = false;
        // The lookup sets nothing; only its found flag is used.
        target(form, entry, found);
        if (!found) missing.push_back(targetName(entry));
    }
    return missing;
}

}  // namespace editor
