/*
 * Keeps the class registry in the machine hive. Each class id is a key under kClassesKey: its
 * LocalServer and InprocServer values hold absolute paths and its default value holds the
 * description. Every public entry point checks the id with checkProgId before it touches the
 * registry. handleServerRegistration lets an executable register or remove the classes it serves
 * from its command line; it logs each failure and goes on with the remaining classes.
 */
#include "platform/automation/class_registry.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/automation/dispatch.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/registry/registry.h"

namespace automation {
namespace fs = std::filesystem;
using platform::Hive;
using platform::Registry;

namespace {
// Example: "My.Server" gives the key SOFTWARE\Classes\My.Server.
std::string classKey(std::string_view progId) {
    return std::string(kClassesKey) + "\\" + std::string(progId);
}

void registerServer(std::string_view progId, std::string_view valueName, const fs::path& path) {
    checkProgId(progId);
    auto& reg = Registry::instance();
    // Stored as an absolute path, so later look-ups do not depend on the caller's working
    // directory; a relative path is resolved against the current one now.
    reg.setString(Hive::Machine, classKey(progId), valueName, fs::absolute(path).string());
}
}  // namespace

void checkProgId(std::string_view progId) {
    // Also at most 100 characters and no leading '.'. Examples: "" fails as empty, ".x" fails on
    // its leading dot, "a/b" fails on '/', and "My.Server-2" passes.
    bool ok = !progId.empty() && progId.size() <= 100 && progId.front() != '.';
    for (char c : progId) {
        bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-' || c == '.';
        ok = ok && allowed;
    }
    if (!ok)
        throw platform::Error(platform::errc::kInvalidValue, "automation",
                              "Invalid class identifier \"" + std::string(progId) + "\"");
}

void registerLocalServer(std::string_view progId, const fs::path& exePath,
                         std::string_view description) {
    registerServer(progId, kLocalServerValue, exePath);
    // The value name "" is the key's default value, which lookupClass reads back as the
    // description.
    if (!description.empty())
        Registry::instance().setString(Hive::Machine, classKey(progId), "", description);
}

void registerInprocServer(std::string_view progId, const fs::path& libraryPath) {
    registerServer(progId, kInprocServerValue, libraryPath);
}

bool unregisterServer(std::string_view progId) {
    checkProgId(progId);
    auto& reg = Registry::instance();
    // An absent class returns false without touching the registry; deleteTree removes the key
    // along with everything below it.
    if (!reg.keyExists(Hive::Machine, classKey(progId))) return false;
    reg.deleteTree(Hive::Machine, classKey(progId));
    return true;
}

std::optional<ClassEntry> lookupClass(std::string_view progId) {
    checkProgId(progId);
    auto& reg = Registry::instance();
    std::string key = classKey(progId);
    if (!reg.keyExists(Hive::Machine, key)) return std::nullopt;
    ClassEntry e{reg.getString(Hive::Machine, key, kLocalServerValue),
                 reg.getString(Hive::Machine, key, kInprocServerValue),
                 reg.getString(Hive::Machine, key, "")};
    // A key holding neither server path counts as unregistered, so callers never get an entry that
    // names nothing to start or load.
    if (e.localServer.empty() && e.inprocServer.empty()) return std::nullopt;
    return e;
}

fs::path currentExecutable() {
    char buf[PATH_MAX];
    // One byte of the buffer is held back. readlink writes no terminator, so the returned length n
    // bounds the string below.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n < 0)
        throw platform::Error(
            platform::errc::kIo, "automation",
            std::string("Cannot find the running executable: ") + std::strerror(errno));
    return fs::path(std::string(buf, static_cast<size_t>(n)));
}

std::vector<std::string> programArguments(int argc, const char* const* argv) {
    // Skips argv[0]. With argc 0 nothing is skipped and the result is empty; with argc 3 it holds
    // argv[1] and argv[2].
    return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

std::optional<int> handleServerRegistration(const std::vector<std::string>& arguments,
                                            const std::vector<ServerClass>& classes) {
    bool reg = false, unreg = false;
    for (const auto& argument : arguments) {
        // Matched without regard to case, so "/RegServer" also counts. When both flags appear,
        // unregistering wins.
        std::string a = foldCase(argument);
        reg = reg || a == "/regserver";
        unreg = unreg || a == "/unregserver";
    }
    if (!reg && !unreg) return std::nullopt;
    int failures = 0;
    for (const auto& c : classes) {
        const std::string& id = c.progId;
        try {
            if (unreg) {
                if (!unregisterServer(id))
                    platform::logLine("automation", "Class " + id + " was not registered");
            } else {
                // currentExecutable is read again for each class, so a failure to read it is
                // counted once per class.
                registerLocalServer(id, currentExecutable(), c.description);
            }
        } catch (const platform::Error& e) {
            platform::logLine("automation", "Cannot " +
                                                std::string(unreg ? "unregister " : "register ") +
                                                id + ": " + e.description);
            ++failures;
        }
    }
    // Returns exit code 1 when any class failed; the other classes were still processed.
    return failures == 0 ? 0 : 1;
}

bool startedForAutomation(const std::vector<std::string>& arguments) {
    // An exact, case-sensitive match, unlike the registration flags.
    return std::find(arguments.begin(), arguments.end(), kAutomationArg) != arguments.end();
}

}  // namespace automation
