/*
 * For each functional block of a device, searches the catalogue in the platform path's Types
 * folder for a file set of the device's program ID, trying scopes 6 down to 3. Each block's mode
 * is set to the first scope whose profiles hold the block's profile key. Failures of the device,
 * block and file-set-open steps go to a Recovery box, whose Abort closes the catalogue and unloads
 * the startup windows. Failures to open the catalogue, find a file set, test a profile or close a
 * file set are skipped silently through ignoreStep. The catalogue and file-set wrappers close
 * whatever is left open when the function returns.
 */
#include "plugin/opening/drf_look_up.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "editor/forms.h"
#include "platform/catalog/resource_catalog.h"
#include "platform/core/error.h"
#include "platform/core/steps.h"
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
// Passed as the resource kinds to find and to open, so only file sets holding profiles are
// considered.
constexpr int kKindProfiles = 4;
constexpr std::string_view kWhere = "DrfLookUp";

// Closes the look-up's catalogue; a failure to close is shown.
void closeCatalog(OpenedCatalog& cat) {
    try {
        cat.close();
    } catch (const platform::Error&) {
        ui::msgBox("Error closing the catalog", ui::vbCritical | ui::vbOKOnly);
    }
}

}  // namespace

bool DrfLookUp(const std::shared_ptr<netdb::AppDevice>& device) {
    editor::setProgressStatus(text::MainTexts[text::main::kDrfLookUp]);
    OpenedCatalog cat;
    OpenedFileSet fileSet;
    // A catalogue failure is reported without a description of its own.
    ui::Recovery rec({.title = "fMain in DrfLookUp(fMain)",
                      .text =
                          [](const platform::Error& e) {
                              // A catalogue error drops its own description: it reads just
                              // "DRFLOOKUP", while any other error reads "<description>DRFLOOKUP"
                              // with no space between.
                              return (e.source == kCatalogSource ? "" : e.description) +
                                     "DRFLOOKUP";
                          },
                      .icon = ui::vbCritical});
    rec.onAbort([&](const platform::Error&) {
        closeCatalog(cat);
        editor::unloadStartupWindows();
    });
    // Distinguishes a catalogue that did not open from a body that ran to its end. Both leave the
    // lambda by a normal return.
    bool opened = true;
    const bool completed = ui::recoverable([&] {
        std::string programId;
        std::shared_ptr<netdb::UnifexObjects> blocks;
        rec.step([&] {
            if (!device)
                throw platform::Error(platform::errc::kState, "mbx_plugin", "No device is open");
            // The program ID and block list are taken in one step, so Retry reads both again. If
            // this step is ignored, blocks stays null and count below is 0.
            programId = device->ProgramId();
            blocks = std::make_shared<netdb::UnifexObjects>(device->Interface().UnifexObjects());
        });
        std::string platformPath;
        rec.step([&] { platformPath = ReadPlatformPath(); });
        // A catalogue that does not open ends the look-up like Abort, without a box.
        if (!platform::ignoreStep(
                [&] { cat.open(platformPath + "\\Types", catalog::kModeReadOnly); }, kWhere)) {
            // Makes the function return false, just as Abort would, but without showing a recovery
            // box.
            opened = false;
            editor::unloadStartupWindows();
            return;
        }
        const int count = blocks ? blocks->Count() : 0;
        // Block positions run from 1 up to and including Count.
        for (int position = 1; position <= count; ++position) {
            std::shared_ptr<netdb::UnifexObject> block;
            int32_t profileKey = 0;
            // When this step reports failure (for example after Ignore), the block is skipped and
            // keeps its mode.
            if (!rec.step([&] {
                    block = blocks->Item(position);
                    profileKey = block->ProfileKey();
                }))
                continue;
            // A profile present at scopes 5 and 3 gives mode 5: scope 6 is tried first, and the
            // loop breaks on the first hit.
            for (int scope : kScopes) {
                // A scope without a file set, or whose look-up fails, is passed over.
                std::optional<FoundFileSet> found;
                if (!platform::ignoreStep(
                        [&] { found = cat.find(programId, scope, kKindProfiles); }, kWhere) ||
                    !found)
                    continue;
                // Ignore goes on with the next scope, Retry opens the file set again.
                if (!rec.step([&] { fileSet.open(*found, kKindProfiles); })) continue;
                bool hasProfile = false;
                // A profile test that fails counts as not found, so that scope is passed over.
                platform::ignoreStep([&] { hasProfile = fileSet.hasProfile(profileKey); }, kWhere);
                if (hasProfile)
                    rec.step([&] {
                        block->SetMode(scope);
                        editor::setProgressStatus("Set " + block->Name() +
                                                  " mode = " + std::to_string(scope));
                    });
                // The file set is closed before the next scope is tried, whether or not the
                // profile was found.
                platform::ignoreStep([&] { fileSet.close(); }, kWhere);
                if (hasProfile) break;
            }
        }
        // This is the close on the normal path. A close error only shows a box and does not change
        // the result.
        closeCatalog(cat);
    });
    // True only when the body was not aborted and the catalogue opened. Blocks that were skipped
    // do not make it false.
    return completed && opened;
}

}  // namespace plugin
