// The program IDs of the registration passes and free names for new device templates.

#include "editor/fmain.h"
#include "editor/forms.h"
#include "editor/update_view.h"
#include "model/variants.h"
#include "model/view_settings.h"
#include "platform/netdb/device_template.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/template_commands.h"

namespace plugin {

// Refreshes the view for the pass so the variant tables hold that pass's values, then lists
// program IDs: pass 0 gives one per variant from FirstVariant to LastVariant, and any other pass
// gives only variant 13.
std::vector<PassProgram> ProgramsOfPass(int pass) {
    editor::UpdateView(editor::mainForm(), state().session, static_cast<int16_t>(pass), false, "",
                       0);
    const auto& v = state().view.variants;
    std::vector<PassProgram> programs;
    if (pass == 0) {
        for (int i = v.FirstVariant; i <= v.LastVariant; ++i)
            programs.push_back({model::programIdOfVariant(v.ProgramIdPrefix, i), i});
    } else {
        programs.push_back({model::programIdOfVariant(v.ProgramIdPrefix, 13), 13});
    }
    return programs;
}

// Returns base when it is free, otherwise the first free "base (n)" for n from 1 to 999; when all
// are taken it returns "base (1000)" without checking it. Example: with "X" and "X (1)" taken, the
// result is "X (2)".
std::string UniqueTemplateName(const std::string& base, const netdb::DeviceTemplates& templates) {
    auto taken = [&](const std::string& name) {
        try {
            return templates.find(name) != nullptr;
        } catch (const std::exception&) {
            return false;  // a failing look-up counts as free
        }
    };
    if (!taken(base)) return base;
    for (int n = 1; n < 1000; ++n) {
        std::string name = base + " (" + std::to_string(n) + ")";
        if (!taken(name)) return name;
    }
    return base + " (1000)";
}

}  // namespace plugin
