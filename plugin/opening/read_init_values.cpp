#include "plugin/opening/read_init_values.h"

#include <memory>
#include <optional>
#include <string>

#include "editor/forms.h"
#include "editor/status_panels.h"
#include "editor/update_view.h"
#include "features/help/fabout.h"
#include "model/device_reads.h"
#include "platform/core/error.h"
#include "platform/netdb/config_property.h"
#include "platform/ui/recovery.h"
#include "platform/ui/screen.h"
#include "platform/ui/services.h"
#include "plugin/registration/resource_folder.h"
#include "text/texts.h"

namespace plugin {
namespace {

// The property a row's reference named; the look-up has already told the user when there is
// none, and every use of it then fails with this error.
const netdb::ConfigProperty& resolved(const std::shared_ptr<netdb::ConfigProperty>& property,
                                      const std::string& reference) {
    if (!property)
        throw platform::Error(platform::errc::kNotFound, "mbx_plugin",
                              "The property " + reference + " is not available");
    return *property;
}

}  // namespace

bool SelectActiveTab(editor::fMain& form) {
    ui::Recovery rec(
        {.title = kAppTitle,
         .text =
             [](const platform::Error& e) { return e.description + "in SelectActiveTab(fMain)"; },
         .icon = ui::vbCritical});
    return ui::recoverable([&] { rec.step([&] { form.tabData.setTab(0); }); });
}

bool ReadInitValues(editor::fMain& form, editor::Session& session, bool catalogueComplete) {
    auto& screen = ui::screen();
    ui::Recovery rec({.title = "fMain in ReadInitValues(fMain)",
                      .text = [](const platform::Error& e) { return e.description + " ReadInit"; },
                      .icon = ui::vbCritical});
    rec.onAbort([&](const platform::Error&) {
        screen.setMousePointer(ui::vbDefault);
        editor::unloadStartupWindows();
    });
    auto& catalogue = session.catalogue;
    const bool completed = ui::recoverable([&] {
        rec.step([&] { screen.setMousePointer(ui::vbHourglass); });
        const std::string& reading = text::MainTexts[text::main::kReadingNetworkVariables];
        rec.step([&] { editor::setProgressStatus(reading); });
        if (!catalogueComplete)
            rec.step([&] { model::BuildCatalogue(catalogue, session.CurrentDevice); });
        rec.step([&] { editor::setProgressStatus(reading); });
        rec.step([] { features::aboutForm().load(); });
        // The variables of a device that is not online keep their fields' text.
        if (editor::deviceOnline(form)) {
            for (int n = 0; n < catalogue.NviCount; ++n)
                rec.step([&] { form.txtNvi[n].setText(catalogue.NviTable[n].NviValue); });
            for (int n = 0; n < catalogue.NvoCount; ++n)
                rec.step([&] { form.txtNvo[n].setText(catalogue.NvoTable[n].NvoValue); });
        }
        for (int i = 0; i < catalogue.CpCount; ++i) {
            auto& row = catalogue.CpTable[i];
            std::shared_ptr<netdb::ConfigProperty> property;
            rec.step([&] { property = session.GetCpByTypeIndex(row.CpRef); });
            // The device is read once per row; a step after a failed read reads again.
            std::optional<netdb::ConfigProperty::Snapshot> read;
            auto device = [&]() -> const netdb::ConfigProperty::Snapshot& {
                if (!read) read = resolved(property, row.CpRef).Read();
                return *read;
            };
            // The device value before the fields, so the fields' change handling finds both
            // equal and leaves them unmarked.
            rec.step([&] { row.CpValue = device().value(); });
            if (i == model::kCpDiConfigRow)
                rec.step([&] {
                    for (int j = 0; j < model::kChannelCount; ++j)
                        form.txtNcielement[j].setText(device().element(j));
                });
            rec.step([&] { form.txtnci[i].setText(device().value()); });
        }
        rec.step([&] { editor::UpdateView(form, session, 100, true, "", 0); });
    });
    if (!completed) return false;
    screen.setMousePointer(ui::vbDefault);
    editor::unloadStartupWindows();
    return true;
}

}  // namespace plugin
