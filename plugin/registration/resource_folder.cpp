#include "plugin/registration/resource_folder.h"

#include <string>
#include <string_view>

#include "model/environment.h"
#include "platform/catalog/resource_catalog.h"
#include "platform/core/error.h"
#include "platform/core/steps.h"
#include "platform/ui/recovery.h"
#include "platform/ui/services.h"
#include "plugin/opening/opened_catalog.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/plugin_registry.h"
#include "plugin/registration/registration_text_ids.h"

namespace plugin {
namespace {

// The lookup arguments: value and configuration-property types.
constexpr int kFindKinds = 3;

// Looks for the resource files of the folder record in an opened catalogue.
bool hasResources(OpenedCatalog& cat, const ResourceFolder& record) {
    return cat.find(record.programIdTemplate, record.scope, kFindKinds).has_value();
}

// "\Types\User\Korvane" without its last component.
std::string parentFolder(const std::string& folder) {
    const auto pos = folder.find_last_of('\\');
    return pos == std::string::npos ? std::string() : folder.substr(0, pos);
}

}  // namespace

std::string ReadPlatformPath() {
    return CRegistry().MachineSetting(model::kPlatformKey, model::kPlatformPathValue);
}

// Both routines run their steps under the recovery box; a catalogue failure (thrown outside
// the steps) ends them with false and no box, the catalogue closed by OpenedCatalog.
bool RegisterResourceFolder() {
    OpenedCatalog cat;
    ui::Recovery rec({.title = kAppTitle, .text = {}, .icon = ui::vbCritical});
    bool registered = false;
    try {
        const bool completed = ui::recoverable([&] {
            std::string platformPath;
            rec.step([&] {
                platformPath = ReadPlatformPath();
                // No platform folder: the box has nothing to describe.
                if (platformPath.empty()) throw platform::Error(platform::errc::kState, "", "");
            });
            if (platformPath.empty()) return;
            cat.open(platformPath + "\\Types", catalog::kModeReadWrite);
            auto& s = state();
            if (rec.step([&] { s.ResourceFolderRecord = BuildResourceFolderRecord(); }) &&
                !hasResources(cat, s.ResourceFolderRecord)) {
                cat.addFolder(platformPath + parentFolder(s.ResourceFolderRecord.folder));
                cat.refresh();
            }
            cat.close();
            registered = true;
            if (s.RemoteClient)
                ui::msgBox(regText(text::reg::kRegisterOnServerToo), ui::vbExclamation, kAppTitle);
        });
        return completed && registered;
    } catch (const platform::Error& e) {
        platform::logSkipped("RegisterResourceFolder", e);
        return false;
    }
}

bool CheckDeviceResources() {
    auto& s = state();
    if (s.DeviceResourcesFound) return true;
    OpenedCatalog cat;
    ui::Recovery rec({.title = kAppTitle, .text = {}, .icon = ui::vbCritical});
    bool found = false;
    try {
        const bool completed = ui::recoverable([&] {
            std::string platformPath;
            rec.step([&] {
                platformPath = ReadPlatformPath();
                if (platformPath.empty()) throw platform::Error(platform::errc::kState, "", "");
            });
            if (platformPath.empty()) return;
            cat.open(platformPath + "\\Types", catalog::kModeReadOnly);
            found = hasResources(cat, s.ResourceFolderRecord);
            cat.close();
        });
        if (!completed) return false;
    } catch (const platform::Error& e) {
        platform::logSkipped("CheckDeviceResources", e);
        return false;
    }
    s.DeviceResourcesFound = found;
    return found;
}

// Failures leave the catalogue as it was; each is kept in the debug log.
void AddUserTypesToCatalogue() {
    const std::string platformPath = ReadPlatformPath();
    if (platformPath.empty()) return;
    constexpr std::string_view kWhere = "AddUserTypesToCatalogue";
    OpenedCatalog cat;
    if (!platform::ignoreStep([&] { cat.open(platformPath + "\\Types", catalog::kModeReadWrite); },
                              kWhere))
        return;
    platform::ignoreStepByStep({[&] { cat.addFolder(platformPath + "\\Types\\User\\Korvane"); },
                                [&] { cat.refresh(); }, [&] { cat.close(); }},
                               kWhere);
}

}  // namespace plugin
