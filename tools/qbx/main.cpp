// qbx, the director's command line: `qbx [--home DIR] COMMAND ...`. The commands live in
// cmd_<group>.cpp files; commands.cpp declares their command lines, from which the parser and
// the help are made here.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "tools/qbx/cli.h"

namespace {

// The verb chosen on the command line and its arguments.
struct Chosen {
    // Set by the chosen verb's parse callback; main calls chosen.verb->run after a successful
    // parse.
    const qbx::Verb* verb = nullptr;
    // For a group with a single unnamed verb this is only the group's name, for example "init".
    std::string name;  // "device add"
    qbx::Args args;
};

// Registers a verb's positionals and options on app. Their callbacks write into chosen.args while
// parsing, and a final callback records which verb was chosen.
void declare(CLI::App& app, const qbx::Verb& verb, const std::string& name, Chosen& chosen) {
    // A group's verb takes position 0 itself (see qbx::Args).
    const size_t first = *verb.name ? 1 : 0;
    for (size_t i = 0; i < verb.positionals.size(); ++i) {
        const auto& p = verb.positionals[i];
        auto* o = app.add_option(
            p.name,
            [&chosen, at = first + i](const CLI::results_t& r) {
                // Only a many positional receives more than one result. Three targets given to
                // apply's TARGET at position 2 fill positions 2, 3 and 4.
                for (size_t k = 0; k < r.size(); ++k) chosen.args.setPositional(at + k, r[k]);
                return true;
            },
            p.help);
        // A many positional accepts zero to an unlimited number of values and lets the remaining
        // arguments flow into it.
        if (p.many) o->expected(0, CLI::detail::expected_max_vector_size)->allow_extra_args();
        if (p.required) o->required();
    }
    for (const auto& option : verb.options) {
        const std::string flag = std::string("--") + option.name;
        // A non-null value means the option takes an argument; only its first result, r.at(0), is
        // kept, and the value text becomes the type name in help. Without a value the option is a
        // flag.
        if (option.value)
            app.add_option(
                   flag,
                   [&chosen, n = std::string(option.name)](const CLI::results_t& r) {
                       chosen.args.setOption(n, r.at(0));
                       return true;
                   },
                   option.help)
                ->type_name(option.value);
        else
            app.add_flag_callback(
                flag, [&chosen, n = std::string(option.name)] { chosen.args.setFlag(n); },
                option.help);
    }
    // CLI11 runs this after the subcommand has been parsed. name is captured by copy because the
    // caller passes a temporary string. verb is captured by reference into the table from
    // qbx::commands().
    app.callback([&chosen, &verb, name] {
        chosen.verb = &verb;
        chosen.name = name;
        // Puts the verb's name at position 0, where the shared handlers read it; an unnamed verb
        // leaves position 0 to its first positional.
        if (*verb.name) chosen.args.setPositional(0, verb.name);
    });
}

// The deepest command the parser reached, for messages: "qbx device add".
std::string reached(CLI::App& app) {
    // Follows the first parsed subcommand at each level. For "qbx device add ..." this yields "qbx
    // device add", and before any subcommand it is just "qbx".
    std::string name = "qbx";
    for (CLI::App* at = &app;;) {
        auto subs = at->get_subcommands();
        if (subs.empty()) return name;
        at = subs.front();
        name += " " + at->get_name();
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(
        "qbx, the director's command line: the platform home, its registry, networks, "
        "MBX-440 devices and their values",
        "qbx");
    // Exactly one top-level command is required; otherwise parse throws a ParseError.
    app.require_subcommand(1);
    std::string home;
    app.add_option("--home", home, "the platform home (default $QBX_HOME, else ~/.local/share/qbx)")
        ->type_name("DIR");
    // Declared only so that "qbx help" parses; it is handled after parsing by printing the
    // top-level help.
    app.add_subcommand("help", "lists the commands");
    Chosen chosen;
    for (const auto& group : qbx::commands()) {
        auto* g = app.add_subcommand(group.name, group.summary);
        // A group whose single verb has no name gets its positionals and options declared on the
        // group command itself.
        if (group.verbs.size() == 1 && !*group.verbs[0].name) {
            declare(*g, group.verbs[0], group.name, chosen);
            continue;
        }
        g->require_subcommand(1);
        for (const auto& verb : group.verbs)
            declare(*g->add_subcommand(verb.name, verb.summary), verb,
                    std::string(group.name) + " " + verb.name, chosen);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // --help at any level ends here, and CLI11 prints that level's help.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Parse errors exit with status 2 and name the deepest command reached, for example "qbx
        // device add: ...".
        std::cerr << reached(app) << ": " << e.what() << "\n(see " << reached(app) << " --help)\n";
        return 2;
    }
    if (app.got_subcommand("help")) {
        std::cout << app.help();
        return 0;
    }
    // The whole process, the registry included, works in that home.
    if (!home.empty()) ::setenv("QBX_HOME", home.c_str(), 1);
    // Built before the try so every catch can name the command.
    const std::string where = "qbx " + chosen.name;
    try {
        qbx::Context ctx(platform::qbxHome());
        // The handler's return value becomes the exit status; config diff's help text gives 1 when
        // the two sets differ. Usage errors exit with 2, and platform and other errors with 1.
        return chosen.verb->run(ctx, chosen.args);
    } catch (const qbx::UsageError& e) {
        std::cerr << where << ": " << e.what() << "\n(see " << where << " --help)\n";
        return 2;
    } catch (const platform::Error& e) {
        std::cerr << where << ": " << e.description << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << where << ": " << e.what() << "\n";
        return 1;
    }
}
