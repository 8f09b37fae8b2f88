#pragma once
// Opening a document, a mail link or a web address with the system's default handler
// (xdg-open), without waiting for it. Where nobody can see a window (QBX_HEADLESS=1, no display,
// tests) the requests are only recorded, so that a caller's test sees what would be opened.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/shell/start_program.h"

namespace shell {

inline constexpr int vbMaximizedFocus = 3;

struct OpenRequest {
    std::string target;
    int windowStyle;
    bool operator==(const OpenRequest&) const = default;
};

// Opens `target`: a file path (which must exist) or a link with a scheme ("mailto:", "http:",
// "https:"). Throws platform::Error (errc::kIo) naming the target when the file does not exist
// or the handler cannot be started. The window style is passed on as a wish; xdg-open has no way
// to ask a viewer for a maximized window.
void openDocument(const std::string& target, int windowStyle = vbNormalFocus);

// Whether requests are only recorded. Decided at first use from the environment (QBX_HEADLESS=1,
// or neither DISPLAY nor WAYLAND_DISPLAY set); tests switch it on.
bool recordOnly();
void setRecordOnly(bool on);
// The requests recorded since the last clear, oldest first.
const std::vector<OpenRequest>& openRequests();
void clearOpenRequests();

// The folder of the running executable: where the program's own documents lie.
std::filesystem::path programFolder();

}  // namespace shell
