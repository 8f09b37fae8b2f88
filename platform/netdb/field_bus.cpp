/*
 * Loads the field bus named in the home's registry: the library path comes from the machine hive,
 * the library is opened once per process with dlopen, and its exported factory makes a new field
 * bus on every call. Each failure becomes a state error whose text opens with the same sentence.
 */
#include "platform/netdb/field_bus.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

#include "platform/core/error.h"
#include "platform/registry/registry.h"

namespace netdb {

std::shared_ptr<FieldBus> loadFieldBus(const std::filesystem::path& home) {
    auto fail = [](const std::string& why) {
        return platform::Error(platform::errc::kState, "netdb",
                               "No field bus answers object status, alarm or monitoring "
                               "requests: " +
                                   why);
    };
    platform::Registry registry(home / "registry.db");
    std::string library = registry.getString(platform::Hive::Machine, kFieldBusKey, kFieldBusValue);
    if (library.empty())
        throw fail(std::string("no library is registered under ") + kFieldBusKey +
                   " (qbx init registers the device simulator's)");
    // Libraries stay loaded for the life of the process: their objects may be anywhere.
    static std::mutex mutex;
    static std::map<std::string, void*> loaded;
    std::lock_guard lock(mutex);
    // The reference lets the dlopen result be stored in the map in place; a failed load erases the
    // entry again, so a later call retries instead of finding a null handle.
    void*& handle = loaded[library];
    if (!handle) handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        loaded.erase(library);
        throw fail("cannot load \"" + library + "\": " + (why ? why : "unknown reason"));
    }
    using CreateFn = FieldBus* (*)();
    auto create = reinterpret_cast<CreateFn>(::dlsym(handle, kFieldBusSymbol));
    if (!create) throw fail("\"" + library + "\" exports no " + kFieldBusSymbol);
    return std::shared_ptr<FieldBus>(create());
}

}  // namespace netdb
