#pragma once
// Telling the network database service at which resource scope each functional block of the
// device being opened finds its profile.

#include <memory>

namespace netdb {
class AppDevice;
}

namespace plugin {

// For every block of the device being opened: tries the scopes 6, 5, 4 and 3 in the platform's
// resource catalogue and sets the block's mode to the first scope whose file set for the
// device's program ID defines the block's profile key; a block found at no scope keeps its
// mode. False when the catalogue cannot be opened or the user chose Abort after an error.
bool DrfLookUp(const std::shared_ptr<netdb::AppDevice>& device);

}  // namespace plugin
