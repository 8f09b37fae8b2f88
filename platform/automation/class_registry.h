#pragma once
// The class registry: which executable (local server) or shared library (in-process server)
// provides an automation class, kept in the machine hive under "SOFTWARE\Classes\<ProgID>".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace automation {

inline constexpr std::string_view kClassesKey = "SOFTWARE\\Classes";
inline constexpr std::string_view kLocalServerValue = "LocalServer";
inline constexpr std::string_view kInprocServerValue = "InprocServer";

struct ClassEntry {
    std::string localServer;   // absolute path of the executable, or empty
    std::string inprocServer;  // absolute path of the shared library, or empty
    std::string description;   // the key's default value: what the class is, or empty
};

// A class an executable serves, with the description its registration records.
struct ServerClass {
    ServerClass(std::string id, std::string text = {})
        : progId(std::move(id)), description(std::move(text)) {}
    ServerClass(const char* id) : progId(id) {}
    std::string progId;
    std::string description;
};

// Throws platform::Error when progId is not a usable class identifier (it names a socket file,
// so only letters, digits, '_', '-' and '.' are allowed).
void checkProgId(std::string_view progId);

// An empty description leaves the key's default value as it is.
void registerLocalServer(std::string_view progId, const std::filesystem::path& exePath,
                         std::string_view description = {});
void registerInprocServer(std::string_view progId, const std::filesystem::path& libraryPath);
// Removes the class entry; false when the class was not registered.
bool unregisterServer(std::string_view progId);
std::optional<ClassEntry> lookupClass(std::string_view progId);

// The running executable's absolute path.
std::filesystem::path currentExecutable();

// The arguments of a program after its name, as its main() read them once.
std::vector<std::string> programArguments(int argc, const char* const* argv);

// For an executable's main: with "/regserver" among the arguments registers each class with
// this executable as its local server and its description, with "/unregserver" removes them,
// and returns the exit code (0 on success); returns nothing when neither argument is present.
std::optional<int> handleServerRegistration(const std::vector<std::string>& arguments,
                                            const std::vector<ServerClass>& classes);

// True when the component system started the executable to serve objects ("--automation").
bool startedForAutomation(const std::vector<std::string>& arguments);

// Argument given to an executable that the component system starts.
inline constexpr std::string_view kAutomationArg = "--automation";

}  // namespace automation
