// The log items of the Options menu call the hosted log control by member name: Clear empties
// its list, Save as asks for a file and writes it, Save writes to the remembered file again.

#include "editor/log_menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/main_log.h"
#include "platform/core/paths.h"
#include "platform/ui/input.h"
#include "platform/ui/list_view.h"
#include "tests/support/plugin_session.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

class LogMenuTest : public test_support::PlugInSession {
  protected:
    LogMenuTest() { main().show(); }
    ui::ListView& log() { return main().controlAs<ui::ListView>("lstLog"); }
};

TEST_F(LogMenuTest, ClearSaveAsAndSaveReachTheHostedLog) {
    auto& form = main();
    ASSERT_TRUE(form.ArvLog) << "the library's log control is hosted by identifier";
    LogCommand(form, "first request");
    LogError(form, "first error");
    ASSERT_EQ(log().itemCount(), 2);

    const fs::path file = home.path() / "session log.txt";
    ui::answerFile(file.string());
    ui::chooseMenu(form.mnuSaveLogAs);
    ASSERT_TRUE(fs::exists(file));
    const std::string saved = platform::readFile(file);
    EXPECT_NE(saved.find("first request"), std::string::npos);
    EXPECT_NE(saved.find("first error"), std::string::npos);

    ui::chooseMenu(form.mnuClearLog);
    EXPECT_EQ(log().itemCount(), 0);

    // Save writes the remembered file again, now with the one new entry.
    LogCommand(form, "second request");
    ui::chooseMenu(form.mnuSaveLog);
    const std::string again = platform::readFile(file);
    EXPECT_EQ(again.find("first request"), std::string::npos);
    EXPECT_NE(again.find("second request"), std::string::npos);
}

}  // namespace
}  // namespace editor
