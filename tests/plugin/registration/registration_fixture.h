#pragma once
// The plug-in process of PlugInTest with what registration needs: the real executable as the
// program registration starts, a fresh registration window, helpers for the plug-in's registry
// key, the command lists of a network's templates and refused registry writes.

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "editor/fmain.h"
#include "editor/forms.h"
#include "editor/fprogress.h"
#include "platform/core/sqlite_db.h"
#include "platform/netdb/netdb.h"
#include "platform/registry/registry.h"
#include "platform/ui/headless.h"
#include "plugin/plugin_state.h"
#include "plugin/registration/fregister_plugin.h"
#include "plugin/registration/plugin_key.h"
#include "tests/plugin/plugin_fixture.h"
#include "text/texts.h"

namespace plugin::testing {

using Values = std::vector<std::pair<std::string, std::string>>;
// Template name -> its command entries as "name|automation id|code|type|default".
using CommandLists = std::map<std::string, std::vector<std::string>>;

class RegistrationTest : public PlugInTest {
  protected:
    RegistrationTest() {
        resetRegisterPlugInForm();
        state().ProgramPath = KORVANE_EXE;
        // The message tables as in a fresh process: filled by nobody yet.
        text::applyLanguage("");
    }
    ~RegistrationTest() override { resetRegisterPlugInForm(); }

    static platform::Registry& registry() { return platform::Registry::instance(); }
    static Values keyValues() {
        if (!registry().keyExists(platform::Hive::Machine, kPluginKey)) return {};
        return registry().values(platform::Hive::Machine, kPluginKey);
    }

    CommandLists commandLists(const std::string& network) {
        CommandLists lists;
        for (auto& t : home.system(network)->TemplateLibrary().deviceTemplates().All()) {
            auto& entries = lists[t->Name()];
            for (auto& c : t->CommandList().All())
                entries.push_back(c->Name() + "|" + c->AutomationId() + "|" +
                                  std::to_string(c->CommandCode()) + "|" +
                                  std::to_string(c->ObjectType()) + "|" +
                                  (c->DefaultAction() ? "default" : "-"));
        }
        return lists;
    }

    // Every later write of the value `name` to the registry fails.
    void refuseRegistryWrites(const std::string& name) {
        platform::SqliteDb db(home.path() / "registry.db");
        db.exec("CREATE TRIGGER refuse_" + name + " BEFORE INSERT ON reg_value WHEN NEW.name = '" +
                name + "' BEGIN SELECT RAISE(ABORT, 'the registry refuses this value'); END;");
    }

    // The message boxes shown so far, their texts only.
    static std::vector<std::string> boxTexts() {
        std::vector<std::string> texts;
        for (const auto& b : ui::headless().boxes()) texts.push_back(b.request.text);
        return texts;
    }
};

}  // namespace plugin::testing
