#pragma once
// The platform's resource catalogue as the plug-in's routines use it. The catalogue components
// report status codes through out-parameters; this wrapper turns every failure into a thrown
// platform::Error (source kCatalogSource) that names what failed and the status, so a routine
// handles catalogue failures the way it handles any other: in its recovery box, as a skipped
// step, or by ending. "Nothing matches" is an answer, not a failure. What is opened is closed
// again when the routine ends without closing it (an abort, an exception).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/catalog/profile_reader.h"
#include "platform/catalog/resource_catalog.h"
#include "platform/catalog/resource_file_set.h"

namespace plugin {

// The source of the errors thrown for catalogue failures.
inline constexpr std::string_view kCatalogSource = "catalog";

// A file set the catalogue found for a program ID.
struct FoundFileSet {
    std::string name;
    int32_t revision = 0;
    int32_t scope = 0;
};

class OpenedCatalog {
  public:
    OpenedCatalog() = default;
    OpenedCatalog(const OpenedCatalog&) = delete;
    OpenedCatalog& operator=(const OpenedCatalog&) = delete;
    ~OpenedCatalog();

    // Opens the catalogue folder in `mode` (catalog::kModeReadOnly or read-write).
    void open(const std::string& folder, int mode);
    void addFolder(const std::string& folder);
    void refresh();
    // The file set defined for `programId` at exactly `scope` holding one of `kinds`; nothing
    // when none is.
    std::optional<FoundFileSet> find(const std::string& programId, int scope, int kinds);
    // Closes it if it is open.
    void close();
    bool isOpen() const { return open_; }

  private:
    catalog::ResourceCatalog catalog_;
    int32_t handle_ = 0;
    bool open_ = false;
};

// A file set found in the catalogue, opened to read its profiles; closed when it goes.
class OpenedFileSet {
  public:
    OpenedFileSet() = default;
    OpenedFileSet(const OpenedFileSet&) = delete;
    OpenedFileSet& operator=(const OpenedFileSet&) = delete;
    ~OpenedFileSet();

    // Opens `found` for the resources of `kinds`; a file set that fails to open is closed again.
    void open(const FoundFileSet& found, int kinds);
    // Whether the file set holds the profile with `key`.
    bool hasProfile(int32_t key);
    // Closes it if it is open.
    void close();

  private:
    catalog::ResourceFileSet fileSet_;
    catalog::ProfileReader reader_;
    bool open_ = false;
};

}  // namespace plugin
