/*
 * Tests a registry kept in one database file: string values, key paths matched without regard to
 * case, separate hives, refused deletes and writes seen across processes. Each test gets a fresh
 * file in its own temp folder through the fixture.
 */
#include "platform/registry/registry.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/error.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;
using platform::Hive;
using platform::Registry;

namespace {
class RegistryTest : public ::testing::Test {
  protected:
    test_support::TempFolder folder{"reg"};
    fs::path file = folder / "registry.db";
};
}  // namespace

// The stored value is cut at the embedded NUL, so 11 bytes "german\0junk" read back as "german". A
// lower-case path with a trailing backslash finds the same key. A value stored with type Number
// reads as "" through getString.
TEST_F(RegistryTest, StringValuesAreCutAtNulEmptyWhenMissingAndKeysCaseInsensitive) {
    Registry reg(file);
    const char* key = "SOFTWARE\\Fieldara\\WCX\\Plug-Ins\\Korvane_MBX-440";
    EXPECT_EQ(reg.getString(Hive::Machine, key, "Language"), "");
    reg.setString(Hive::Machine, key, "Language", std::string("german\0junk", 11));
    EXPECT_EQ(reg.getString(Hive::Machine, "software\\fieldara\\wcx\\plug-ins\\KORVANE_MBX-440\\",
                            "LANGUAGE"),
              "german");
    EXPECT_TRUE(reg.keyExists(Hive::Machine, "SOFTWARE\\Fieldara"));  // parents were created
    EXPECT_FALSE(reg.keyExists(Hive::User, key));                     // hives are separate
    reg.setString(Hive::Machine, key, "Count", "7", platform::ValueType::Number);
    EXPECT_EQ(reg.getString(Hive::Machine, key, "Count"), "") << "not a string value";
    reg.setString(Hive::Machine, key, "Language", "english");
    EXPECT_EQ(reg.getString(Hive::Machine, key, "Language"), "english");
}

// deleteKey refuses a key that still has subkeys, and a key that does not exist, by throwing.
// Subkeys are listed in order, so they must be removed deepest first. deleteTree removes A
// together with its remaining subkey B2.
TEST_F(RegistryTest, KeyWithSubkeysCannotBeDeletedSoDeletionGoesDepthFirst) {
    Registry reg(file);
    reg.setString(Hive::Machine, "A\\B\\C", "v", "1");
    reg.setString(Hive::Machine, "A\\B2", "v", "2");
    EXPECT_EQ(reg.subkeys(Hive::Machine, "A"), (std::vector<std::string>{"B", "B2"}));
    EXPECT_THROW(reg.deleteKey(Hive::Machine, "A"), platform::Error);
    EXPECT_THROW(reg.deleteKey(Hive::Machine, "A\\missing"), platform::Error);
    EXPECT_EQ(reg.getString(Hive::Machine, "A\\B\\C", "v"), "1")
        << "a refused delete changes nothing";
    reg.deleteKey(Hive::Machine, "A\\B\\C");
    reg.deleteKey(Hive::Machine, "A\\B");
    reg.deleteTree(Hive::Machine, "A");
    EXPECT_FALSE(reg.keyExists(Hive::Machine, "A"));
    EXPECT_FALSE(reg.keyExists(Hive::Machine, "A\\B2"));
}

// After fork, the child opens its own Registry on the same file. It must read the parent's ",",
// then write ".", which the parent's open instance must then see.
TEST_F(RegistryTest, TwoProcessesSeeEachOthersWrites) {
    Registry reg(file);
    reg.setString(Hive::User, "Control Panel\\International", "sDecimal", ",");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int rc = 1;
        {
            Registry other(file);
            if (other.getString(Hive::User, "Control Panel\\International", "sDecimal") == ",") {
                other.setString(Hive::User, "Control Panel\\International", "sDecimal", ".");
                rc = 0;
            }
        }
        ::_exit(rc);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // The child's exit code is 0 only if it read the parent's value.
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child saw the parent's write";
    EXPECT_EQ(reg.getString(Hive::User, "Control Panel\\International", "sDecimal"), ".");
}
