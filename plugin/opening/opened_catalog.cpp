/*
 * Wraps catalogue and file-set calls that report through a status out-parameter. Each non-OK
 * status becomes a platform::Error whose source is the catalogue, except kNotPresent from find and
 * hasProfile, which means nothing matched. Each wrapper keeps an open_ flag, so the underlying
 * close runs at most once per open, and destructors close quietly through ignoreStep.
 */
#include "plugin/opening/opened_catalog.h"

#include "platform/catalog/status.h"
#include "platform/core/error.h"
#include "platform/core/steps.h"

namespace plugin {
namespace {

constexpr int kNoOption = 0;

// Throws the failure of `what` unless `status` is kOk.
void check(int32_t status, std::string_view what, const std::string& detail) {
    // As an example, a failed find for "X" with status 12 gives "Looking up the resources of X
    // failed (status 12): " followed by the last error, or no colon part when that error is empty.
    if (status == catalog::status::kOk) return;
    std::string description = std::string(what) + " failed (status " + std::to_string(status) + ")";
    if (!detail.empty()) description += ": " + detail;
    throw platform::Error(platform::errc::kIo, std::string(kCatalogSource), description);
}

}  // namespace

OpenedCatalog::~OpenedCatalog() {
    platform::ignoreStep([&] { close(); }, "closing the resource catalogue");
}

void OpenedCatalog::open(const std::string& folder, int mode) {
    int32_t status = 0;
    catalog_.open(folder, mode, handle_, status);
    check(status, "Opening the resource catalogue " + folder, catalog_.lastError());
    // Set only after check passes. A failed open leaves it false, so close and the destructor do
    // nothing.
    open_ = true;
}

void OpenedCatalog::addFolder(const std::string& folder) {
    int32_t status = 0;
    catalog_.addFolder(handle_, folder, status);
    check(status, "Adding " + folder + " to the resource catalogue", catalog_.lastError());
}

void OpenedCatalog::refresh() {
    int32_t status = 0;
    catalog_.refresh(handle_, status);
    check(status, "Refreshing the resource catalogue", catalog_.lastError());
}

std::optional<FoundFileSet> OpenedCatalog::find(const std::string& programId, int scope,
                                                int kinds) {
    FoundFileSet found;
    int32_t status = 0;
    catalog_.find(handle_, programId, scope, kinds, kNoOption, found.name, found.revision,
                  found.scope, status);
    // Tested before check, so "not present" is returned as empty rather than thrown.
    if (status == catalog::status::kNotPresent) return std::nullopt;
    check(status, "Looking up the resources of " + programId, catalog_.lastError());
    return found;
}

void OpenedCatalog::close() {
    if (!open_) return;
    // Cleared before the close call, so a failing close is not attempted again by the destructor.
    open_ = false;
    int32_t status = 0;
    catalog_.close(handle_, status);
    check(status, "Closing the resource catalogue", catalog_.lastError());
}

OpenedFileSet::~OpenedFileSet() {
    platform::ignoreStep([&] { close(); }, "closing a resource file set");
}

void OpenedFileSet::open(const FoundFileSet& found, int kinds) {
    // Closes any earlier file set first, so repeated opens hold only one at a time.
    close();
    int32_t status = 0;
    fileSet_.open(found.name, kinds, found.revision, kNoOption, status);
    if (status != catalog::status::kOk) {
        // The detail is taken before the cleanup close, so the error names the open's own failure.
        const std::string detail = fileSet_.lastError();
        int32_t closed = 0;
        // The cleanup close's status is discarded; check throws with the open's status instead.
        fileSet_.close(closed);
        check(status, "Opening the resource file set " + found.name, detail);
    }
    open_ = true;
}

bool OpenedFileSet::hasProfile(int32_t key) {
    int32_t status = 0;
    reader_.find(fileSet_, key, status);
    if (status == catalog::status::kNotPresent) return false;
    // Profile look-ups add no detail text to the error.
    check(status, "Looking up profile " + std::to_string(key), {});
    return true;
}

void OpenedFileSet::close() {
    if (!open_) return;
    open_ = false;
    int32_t status = 0;
    fileSet_.close(status);
    check(status, "Closing the resource file set", fileSet_.lastError());
}

}  // namespace plugin
