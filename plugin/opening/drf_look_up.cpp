#include "plugin/opening/drf_look_up.h"

#include <cstdint>
#include <memory>
#include <string>

#include "editor/forms.h"
#include "platform/catalog/profile_reader.h"
#include "platform/catalog/resource_catalog.h"
#include "platform/catalog/resource_file_set.h"
#include "platform/catalog/status.h"
#include "platform/core/error.h"
#include "platform/netdb/app_device.h"
#include "platform/ui/recovery.h"
#include "platform/ui/services.h"
#include "plugin/opening/opened_catalog.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/resource_folder.h"
#include "text/texts.h"

namespace plugin {
namespace {

// The scopes tried, most specific first.
constexpr int kScopes[] = {6, 5, 4, 3};
constexpr int kKindProfiles = 4;
constexpr int kNoOption = 0;

// Closes the look-up's catalogue; a failure to close is shown.
void closeCatalog(OpenedCatalog& cat) {
    if (cat.close() != catalog::status::kOk)
        ui::msgBox("Error closing the catalog", ui::vbCritical | ui::vbOKOnly);
}

}  // namespace

bool DrfLookUp(const std::shared_ptr<netdb::AppDevice>& device) {
    editor::setProgressStatus(text::MainTexts[text::main::kDrfLookUp]);
    OpenedCatalog cat;
    catalog::ProfileReader reader;
    catalog::ResourceFileSet fileSet;
    ui::Recovery rec({.title = "fMain in DrfLookUp(fMain)",
                      .text = [](const platform::Error& e) { return e.description + "DRFLOOKUP"; },
                      .icon = ui::vbCritical});
    rec.onAbort([&](const platform::Error&) {
        closeCatalog(cat);
        editor::unloadStartupWindows();
    });
    bool opened = true;
    const bool completed = ui::recoverable([&] {
        std::string programId;
        std::shared_ptr<netdb::UnifexObjects> blocks;
        rec.step([&] {
            if (!device)
                throw platform::Error(platform::errc::kState, "mbx_plugin", "No device is open");
            programId = device->ProgramId();
            blocks = std::make_shared<netdb::UnifexObjects>(device->Interface().UnifexObjects());
        });
        std::string platformPath;
        rec.step([&] { platformPath = ReadPlatformPath(); });
        if (cat.openFolder(platformPath + "\\Types", catalog::kModeReadOnly) !=
            catalog::status::kOk) {
            // Ends like Abort, without a box.
            opened = false;
            editor::unloadStartupWindows();
            return;
        }
        const int count = blocks ? blocks->Count() : 0;
        for (int position = 1; position <= count; ++position) {
            std::shared_ptr<netdb::UnifexObject> block;
            int32_t profileKey = 0;
            if (!rec.step([&] {
                    block = blocks->Item(position);
                    profileKey = block->ProfileKey();
                }))
                continue;
            for (int scope : kScopes) {
                std::string fileSetName;
                int32_t revision = 0, fileSetScope = 0, status = 0;
                cat.catalog.find(cat.handle, programId, scope, kKindProfiles, kNoOption,
                                 fileSetName, revision, fileSetScope, status);
                if (status != catalog::status::kOk) continue;
                // A file set that cannot be opened is reported without a description of its
                // own; Ignore goes on with the next scope, Retry opens it again.
                if (!rec.step([&] {
                        fileSet.open(fileSetName, kKindProfiles, revision, kNoOption, status);
                        if (status != catalog::status::kOk) {
                            int32_t closed = 0;
                            fileSet.close(closed);
                            throw platform::Error(platform::errc::kIo, "catalog", "");
                        }
                    }))
                    continue;
                reader.find(fileSet, profileKey, status);
                const bool found = status == catalog::status::kOk;
                if (found)
                    rec.step([&] {
                        block->SetMode(scope);
                        editor::setProgressStatus("Set " + block->Name() +
                                                  " mode = " + std::to_string(scope));
                    });
                int32_t closed = 0;
                fileSet.close(closed);
                if (found) break;
            }
        }
        closeCatalog(cat);
    });
    return completed && opened;
}

}  // namespace plugin
