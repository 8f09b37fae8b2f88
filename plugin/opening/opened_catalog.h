#pragma once
// The platform's resource catalogue as one routine of the plug-in opens it: closed again when the
// routine ends without closing it (an abort, an exception), so no handle stays open.

#include <cstdint>
#include <string>

#include "platform/catalog/resource_catalog.h"
#include "platform/catalog/status.h"

namespace plugin {

struct OpenedCatalog {
    catalog::ResourceCatalog catalog;
    int32_t handle = 0;
    bool open = false;

    // Opens the catalogue folder in `mode` (catalog::kModeReadOnly or read-write); returns the
    // status.
    int32_t openFolder(const std::string& folder, int mode) {
        int32_t status = 0;
        catalog.open(folder, mode, handle, status);
        open = status == catalog::status::kOk;
        return status;
    }
    // Closes it if it is open; returns the status of the close.
    int32_t close() {
        if (!open) return catalog::status::kOk;
        open = false;
        int32_t status = 0;
        catalog.close(handle, status);
        return status;
    }
    ~OpenedCatalog() { close(); }
};

}  // namespace plugin
