#pragma once
// The plug-in session of tests/support with the two devices the automation object's tests use:
// network "Demo", subsystem "Floor 1", devices "MBX 1" and "Dev:" of the small test template.

#include "tests/support/plugin_session.h"

namespace plugin::testing {

using test_support::errorOf;

class PlugInTest : public test_support::PlugInSession {
  protected:
    explicit PlugInTest(const std::string& language = "english") : PlugInSession(language) {
        home.addDevice("Demo", "Floor 1", "MBX 1", netdb::testing::TestHome::miniXif());
        home.addDevice("Demo", "Floor 1", "Dev:", netdb::testing::TestHome::miniXif());
    }
};

}  // namespace plugin::testing
