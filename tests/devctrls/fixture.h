#pragma once
// Test fixture of the device controls: a private platform home (registry), a virtual clock,
// the headless toolkit and a visible host form.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "devctrls/unifex_status.h"
#include "platform/automation/activation.h"
#include "platform/automation/class_registry.h"
#include "platform/core/event_loop.h"
#include "platform/ui/form.h"
#include "platform/ui/headless.h"
#include "tests/support/fresh_toolkit.h"
#include "tests/support/temp_folder.h"

namespace devctrls_test {

// The status text of object `id` with the given flags set (values of devctrls::StatusFlag).
inline std::string statusWith(std::initializer_list<int> set, int id = 0) {
    std::string text = std::to_string(id);
    for (int f = 0; f < devctrls::kStatusFlagCount; ++f) {
        bool on = false;
        for (int s : set) on = on || s == f;
        text += on ? " 1" : " 0";
    }
    return text;
}

class ControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("QBX_HOME", home.c_str(), 1);
        test_support::freshToolkit();
        host = std::make_unique<ui::Form>("fMain");
        host->move(1000, 2000, 9000, 6000);
        host->show();
    }
    void TearDown() override {
        host.reset();
        test_support::destroyRetiredForms();
    }
    // Creates an object the way a host does: by identifier, through the class registry entry
    // that names the library.
    automation::ObjectPtr create(const char* progId) {
        automation::registerInprocServer(progId, WCXDEVCTRS_LIBRARY);
        return automation::createObject(progId);
    }
    const std::vector<ui::ShownMessageBox>& boxes() { return ui::headless().boxes(); }

    test_support::TempFolder folder{"devctrls"};
    const std::filesystem::path home = folder.path();
    std::unique_ptr<ui::Form> host;
};

}  // namespace devctrls_test
