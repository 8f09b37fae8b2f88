/*
 * Wraps the platform registry for the plug-in. Reads turn any exception into an empty string plus
 * a log line. A failed write records kRegistryWriteFailed in the object instead of throwing. Key
 * deletion walks subkeys recursively, depth first. Werte reads from the user hive; every other
 * read, write and delete works on the machine hive.
 */
#include "plugin/registration/plugin_registry.h"

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/registry/registry.h"

namespace plugin {
namespace {

using platform::Hive;

// Every failure is logged and reads as an empty string, whatever the hive.
std::string readString(Hive hive, std::string_view key, std::string_view valueName) {
    try {
        return platform::Registry::instance().getString(hive, key, valueName);
    } catch (const std::exception& e) {
        platform::logLine("registry", "cannot read \"" + std::string(valueName) + "\" of " +
                                          std::string(key) + ": " + e.what());
        return {};
    }
}

// Deletes a key after its subkeys, always taking the first subkey that is left.
bool deleteTree(platform::Registry& reg, const std::string& key) {
    // A plain delete is tried first, so a key without subkeys needs only one call.
    try {
        reg.deleteKey(Hive::Machine, key);
        return true;
    } catch (const std::exception&) {
        // Still has subkeys, or is missing: looked at below.
    }
    try {
        // A key that does not exist counts as a failure, not as already deleted.
        if (!reg.keyExists(Hive::Machine, key)) return false;
        // The subkey list is read again after each deletion, so the front name always names a
        // subkey that still exists. The first subkey that cannot be deleted stops the walk with
        // false and leaves the remaining subkeys in place.
        for (auto subkeys = reg.subkeys(Hive::Machine, key); !subkeys.empty();
             subkeys = reg.subkeys(Hive::Machine, key)) {
            if (!deleteTree(reg, key + "\\" + subkeys.front())) return false;
        }
        reg.deleteKey(Hive::Machine, key);
        return true;
    } catch (const std::exception& e) {
        platform::logLine("registry", "cannot delete " + key + ": " + e.what());
        return false;
    }
}

}  // namespace

std::string CRegistry::MachineSetting(std::string_view key, std::string_view valueName) const {
    return readString(Hive::Machine, key, valueName);
}

bool CRegistry::MachineSetting(std::string_view key, std::string_view valueName,
                               std::string_view text) {
    try {
        platform::Registry::instance().setString(Hive::Machine, key, valueName, text);
        return true;
    } catch (const std::exception& e) {
        // Nothing here clears errorNumber_, so it stays set after later successful writes.
        errorNumber_ = kRegistryWriteFailed;
        platform::logLine("registry", "cannot write \"" + std::string(valueName) + "\" of " +
                                          std::string(key) + ": " + e.what());
        return false;
    }
}

bool CRegistry::DeleteMachineKey(std::string_view key) {
    try {
        return deleteTree(platform::Registry::instance(), std::string(key));
    } catch (const std::exception& e) {
        platform::logLine("registry", "cannot delete " + std::string(key) + ": " + e.what());
        return false;
    }
}

std::string CRegistry::Werte(std::string_view key, std::string_view valueName) const {
    return readString(Hive::User, key, valueName);
}

}  // namespace plugin
