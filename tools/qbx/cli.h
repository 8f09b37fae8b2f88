#pragma once
// The reusable parts of the qbx command line: the command table, argument parsing, the context
// a command runs in (the platform home and its network database), JSON printing and error exit.

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/netdb/netdb.h"

namespace qbx {

// A wrong command line: printed with the command's usage, exit status 2.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The arguments of one verb, as its declaration (Verb below) had them parsed: positional i is
// the verb's own name for a group's verb ("add" of `qbx device add`), so that the positions read
// like the usage line; options with a value and flags by their name without "--".
class Args {
  public:
    const std::vector<std::string>& positional() const { return positional_; }
    size_t size() const { return positional_.size(); }
    // Positional i; a UsageError naming `what` when it is missing.
    const std::string& at(size_t i, const char* what) const;
    const std::string* option(const std::string& name) const;
    bool flag(const std::string& name) const { return flags_.count(name) > 0; }
    bool json() const { return flag("json"); }

    void setPositional(size_t i, std::string value);
    void setOption(const std::string& name, std::string value) {
        options_[name] = std::move(value);
    }
    void setFlag(const std::string& name) { flags_.insert(name); }

  private:
    std::vector<std::string> positional_;
    std::map<std::string, std::string> options_;
    std::set<std::string> flags_;
};

class Context {
  public:
    explicit Context(std::filesystem::path home) : home_(std::move(home)) {}
    const std::filesystem::path& home() const { return home_; }
    // The network database service of the home, opened on first use.
    netdb::ObjectServer& server();
    // The network of that name, opened, and its first system, opened.
    std::shared_ptr<netdb::System> openSystem(const std::string& network);
    // "NETWORK/SUBSYSTEM/DEVICE".
    std::shared_ptr<netdb::AppDevice> device(const std::string& path);

  private:
    std::filesystem::path home_;
    std::unique_ptr<netdb::ObjectServer> server_;
};

// The declaration of a verb's command line; the parser and the help are made from it.
struct Positional {
    const char* name;  // "DEVICE"
    const char* help;  // "NETWORK/SUBSYSTEM/DEVICE"
    bool required = true;
    bool many = false;  // takes the rest of the words (the last positional only)
};
struct OptionDeclaration {
    const char* name;   // "variant", written "--variant"
    const char* value;  // "8|9|13"; nullptr for a flag
    const char* help;
};
inline const OptionDeclaration kJsonFlag{"json", nullptr,
                                         "prints one JSON document instead of text"};

struct Verb {
    const char* name;  // "add"; "" when the group itself is the command (`qbx init`)
    const char* summary;
    std::vector<Positional> positionals;
    std::vector<OptionDeclaration> options;
    int (*run)(Context&, const Args&);
};

struct Group {
    const char* name;  // the first word: "device"
    const char* summary;
    std::vector<Verb> verbs;
};

// Every command group; each lives in its own cmd_<group>.cpp.
const std::vector<Group>& commands();

// Prints a value as indented JSON on stdout.
void printJson(const nlohmann::json& value);
// An integer argument; a UsageError naming `what` when it is not one.
int toInt(const std::string& text, const char* what);

}  // namespace qbx
