#pragma once
// CRegistry: the plug-in's access to the registry of the platform home. Reading never fails (a
// missing key or value reads as ""); a failed write does not raise but leaves its number in
// errorNumber() and a line in the log, so that a run of single writes goes on after it.

#include <cstdint>
#include <string>
#include <string_view>

namespace plugin {

// The number a failed MachineSetting write leaves in errorNumber().
inline constexpr int32_t kRegistryWriteFailed = static_cast<int32_t>(0x80040201u);

class CRegistry {
  public:
    // The machine hive's value as text, cut at its first NUL; "" when the key or the value is
    // missing, the value is not a string or the registry cannot be read.
    std::string MachineSetting(std::string_view key, std::string_view valueName) const;
    // Writes a string value, creating the key when missing. Returns false on failure.
    bool MachineSetting(std::string_view key, std::string_view valueName, std::string_view text);
    // Deletes the key; when it has subkeys, deletes them first, depth first. False when the key
    // does not exist or it or one of its subkeys cannot be deleted.
    bool DeleteMachineKey(std::string_view key);
    // The user hive's value, read like MachineSetting.
    std::string Werte(std::string_view key, std::string_view valueName) const;

    // 0, or kRegistryWriteFailed after a failed write.
    int32_t errorNumber() const { return errorNumber_; }

  private:
    int32_t errorNumber_ = 0;
};

}  // namespace plugin
