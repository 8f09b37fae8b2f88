#include "plugin/registration/resource_folder.h"

#include <cstdint>
#include <string>

#include "model/environment.h"
#include "platform/catalog/resource_catalog.h"
#include "platform/catalog/status.h"
#include "platform/core/error.h"
#include "platform/ui/recovery.h"
#include "platform/ui/services.h"
#include "plugin/opening/opened_catalog.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/plugin_registry.h"
#include "plugin/registration/registration_text_ids.h"

namespace plugin {
namespace {

namespace status = catalog::status;

// The lookup arguments: value and configuration-property types, no option.
constexpr int kFindKinds = 3;
constexpr int kFindOption = 0;

// Looks for the resource files of the folder record in an opened catalogue; returns the status.
int32_t findResources(OpenedCatalog& cat, const ResourceFolder& record) {
    std::string fileSet;
    int32_t revision = 0, scope = 0, status = 0;
    cat.catalog.find(cat.handle, record.programIdTemplate, record.scope, kFindKinds, kFindOption,
                     fileSet, revision, scope, status);
    return status;
}

// A status the routine cannot go on with.
struct CatalogFailed {};

void require(int32_t status) {
    if (status != status::kOk) throw CatalogFailed{};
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

bool RegisterResourceFolder() {
    OpenedCatalog cat;
    ui::Recovery rec({.title = kAppTitle, .text = {}, .icon = ui::vbCritical});
    rec.onAbort([&](const platform::Error&) {
        if (cat.open) cat.close();
    });
    try {
        return ui::recoverable([&] {
            std::string platformPath;
            rec.step([&] {
                platformPath = ReadPlatformPath();
                // No platform folder: the box has nothing to describe.
                if (platformPath.empty()) throw platform::Error(platform::errc::kState, "", "");
            });
            if (platformPath.empty()) throw CatalogFailed{};
            rec.step([&] {
                require(cat.openFolder(platformPath + "\\Types", catalog::kModeReadWrite));
            });
            auto& s = state();
            rec.step([&] {
                s.ResourceFolderRecord = BuildResourceFolderRecord();
                const int32_t found = findResources(cat, s.ResourceFolderRecord);
                if (found == status::kNotPresent) {
                    int32_t st = 0;
                    cat.catalog.addFolder(
                        cat.handle, platformPath + parentFolder(s.ResourceFolderRecord.folder), st);
                    require(st);
                    cat.catalog.refresh(cat.handle, st);
                    require(st);
                } else {
                    require(found);
                }
            });
            rec.step([&] { require(cat.close()); });
            if (s.RemoteClient)
                ui::msgBox(regText(text::reg::kRegisterOnServerToo), ui::vbExclamation, kAppTitle);
        });
    } catch (const CatalogFailed&) {
        return false;
    }
}

bool CheckDeviceResources() {
    auto& s = state();
    if (s.DeviceResourcesFound) return true;
    OpenedCatalog cat;
    ui::Recovery rec({.title = kAppTitle, .text = {}, .icon = ui::vbCritical});
    rec.onAbort([&](const platform::Error&) {
        if (cat.open) cat.close();
    });
    bool found = false;
    try {
        const bool completed = ui::recoverable([&] {
            std::string platformPath;
            rec.step([&] {
                platformPath = ReadPlatformPath();
                if (platformPath.empty()) throw platform::Error(platform::errc::kState, "", "");
            });
            require(cat.openFolder(platformPath + "\\Types", catalog::kModeReadOnly));
            require(findResources(cat, s.ResourceFolderRecord));
            require(cat.close());
            found = true;
        });
        if (!completed) return false;
    } catch (const CatalogFailed&) {
        return false;
    }
    s.DeviceResourcesFound = found;
    return found;
}

void AddUserTypesToCatalogue() {
    const std::string platformPath = ReadPlatformPath();
    if (platformPath.empty()) return;
    OpenedCatalog cat;
    if (cat.openFolder(platformPath + "\\Types", catalog::kModeReadWrite) != status::kOk) return;
    int32_t st = 0;
    cat.catalog.addFolder(cat.handle, platformPath + "\\Types\\User\\Korvane", st);
    cat.catalog.refresh(cat.handle, st);
    if (st == status::kOk) cat.close();
}

}  // namespace plugin
