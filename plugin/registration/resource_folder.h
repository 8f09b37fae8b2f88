#pragma once
// The plug-in's folder of device resource files in the platform's resource catalogue
// (PlatformPath\Types): added at registration, checked before a device is opened.

#include <string>

namespace plugin {

// The title of the plug-in's message boxes.
inline constexpr const char* kAppTitle = "Korvane_MBX-440";

// "Fieldara Path" of "SOFTWARE\Fieldara", read afresh; "" when missing.
std::string ReadPlatformPath();

// Makes sure the catalogue knows the folder of ResourceFolderRecord: adds its parent folder and
// refreshes the catalogue when the record's program ID template is not found at its scope.
// Unexpected failures (an empty PlatformPath among them) ask Abort/Retry/Ignore; false when the
// folder could not be registered. A remote client is advised to register on the server too.
bool RegisterResourceFolder();

// True when the catalogue has the resource files of ResourceFolderRecord; a success is
// remembered for the process (state().DeviceResourcesFound) and not looked up again.
bool CheckDeviceResources();

// Adds PlatformPath\Types\User\Korvane to the catalogue and refreshes it; shows nothing (the
// catalogue logs its failures). Nothing happens without a PlatformPath.
void AddUserTypesToCatalogue();

}  // namespace plugin
