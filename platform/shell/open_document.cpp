/*
 * Routes a request to open a file or link: the target is checked, then either added to a
 * process-wide list or handed to xdg-open through startProgram. Whether to record instead of open
 * is worked out from the environment on first use. That answer is cached in the same
 * function-local static that holds the list, so calling setRecordOnly before first use skips the
 * environment check.
 */
#include "platform/shell/open_document.h"

#include <cstdlib>
#include <optional>

#include "platform/core/error.h"
#include "platform/core/log.h"

namespace shell {
namespace fs = std::filesystem;

namespace {

struct Opener {
    std::optional<bool> recordOnly;
    std::vector<OpenRequest> requests;
};

Opener& opener() {
    static Opener o;
    return o;
}

bool set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

bool isLink(const std::string& target) {
    for (const char* scheme : {"mailto:", "http:", "https:"})
        if (target.rfind(scheme, 0) == 0) return true;
    return false;
}

}  // namespace

bool recordOnly() {
    auto& o = opener();
    if (!o.recordOnly) {
        const char* headless = std::getenv("QBX_HEADLESS");
        // QBX_HEADLESS counts only when it is exactly "1"; "0" or "yes" falls through to the
        // display test, where an empty DISPLAY counts as unset.
        o.recordOnly = (headless && std::string(headless) == "1") ||
                       (!set("DISPLAY") && !set("WAYLAND_DISPLAY"));
    }
    return *o.recordOnly;
}

void setRecordOnly(bool on) { opener().recordOnly = on; }
const std::vector<OpenRequest>& openRequests() { return opener().requests; }
void clearOpenRequests() { opener().requests.clear(); }

void openDocument(const std::string& target, int windowStyle) {
    std::error_code ec;
    // Links skip the existence check. The error_code form of is_regular_file does not throw, so an
    // unreadable path is reported as missing.
    if (!isLink(target) && !fs::is_regular_file(target, ec))
        throw platform::Error(platform::errc::kIo, "shell",
                              "Cannot open \"" + target + "\": no such file");
    if (recordOnly()) {
        opener().requests.push_back({target, windowStyle});
        platform::logLine("shell", "no display: not opened " + target);
        return;
    }
    startProgram("xdg-open", {target}, {}, windowStyle);
}

fs::path programFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the current working directory stands in.
    return ec ? fs::current_path() : exe.parent_path();
}

}  // namespace shell
