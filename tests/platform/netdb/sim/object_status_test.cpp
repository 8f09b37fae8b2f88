// Object status flags and alarm records of functional blocks: set by the simulator, read through
// the service's interface.

#include "platform/netdb/sim/block_status.h"
#include "platform/registry/registry.h"
#include "tests/platform/netdb/sim/sim_fixture.h"

namespace netdb::sim::testing {
namespace {

// Uses the simulator fixture as it stands.
class ObjectStatusTest : public SimTest {};

// statusOf writes the status of Sensor[2] directly, by flag name and by flag number, and the
// service reads it back. The loop expects only flags 17 and 22 to be set, so in_alarm is flag 17.
TEST_F(ObjectStatusTest, FlagsAndIndicatorsAreSetPerBlock) {
    auto d = addDevice("MBX 1", 9);
    auto blocks = d->Interface().UnifexObjects();
    auto status = statusOf(blocks.Item("Sensor[2]"));
    status.SetFlag("in_alarm", true);
    status.SetFlag(22, true);
    status.SetInException(true);
    status.SetAlarmPresent(true);

    auto block = [&](const char* name) { return d->Interface().UnifexObjects().Item(name); };
    // No simulator runs: the service loads the field bus the home's registry names.
    std::shared_ptr<ObjectStatus> again = block("Sensor[2]")->Status();
    for (int i = 0; i < kStatusFlagCount; ++i)
        EXPECT_EQ(again->Flag(i), i == 17 || i == 22) << statusFlagNames()[static_cast<size_t>(i)];
    EXPECT_TRUE(again->InException());
    EXPECT_TRUE(again->AlarmPresent());
    EXPECT_FALSE(block("Sensor[1]")->Status()->InException()) << "other blocks untouched";

    status.Clear();
    EXPECT_FALSE(again->Flag("in_alarm")) << "every read asks again";
    EXPECT_FALSE(again->AlarmPresent());
    // An unknown name and number 23 are refused when reading, and 23 is refused when setting as
    // well.
    EXPECT_THROW(again->Flag("no_such_flag"), platform::Error);
    EXPECT_THROW(again->Flag(23), platform::Error);
    EXPECT_THROW(status.SetFlag(23, true), platform::Error);
}

// The field bus key is blanked before the service has looked for it, so both kinds of request must
// fail with a description naming the key. CreateMonitoring fails as well.
TEST_F(ObjectStatusTest, WithoutAFieldBusStatusRequestsFailAndSayWhy) {
    auto d = addDevice("MBX 1", 9);
    platform::Registry(home.path() / "registry.db")
        .setString(platform::Hive::Machine, kFieldBusKey, kFieldBusValue, "");
    // The service has not looked for its field bus yet: it finds none now.
    auto block = d->Interface().UnifexObjects().Item(1);
    // Unary + turns each capture-free lambda into a plain function pointer, so the list has a
    // single element type.
    for (auto request :
         {+[](UnifexObject& b) { b.Status(); }, +[](UnifexObject& b) { b.UnifexAlarm(); }}) {
        try {
            request(*block);
            ADD_FAILURE() << "answered without a field bus";
        } catch (const platform::Error& e) {
            EXPECT_NE(
                e.description.find("no library is registered under " + std::string(kFieldBusKey)),
                std::string::npos)
                << e.description;
        }
    }
    EXPECT_THROW(home.server().CreateMonitoring(), platform::Error);
}

// alarmOf writes the record before the simulator starts. A block with no record reads alarm type
// 0, and Sensor[1] still reads 0 after Sensor[0]'s record is set.
TEST_F(ObjectStatusTest, AlarmRecordIsStoredPerBlock) {
    auto d = addDevice("MBX 1", 9);
    auto block = d->Interface().UnifexObjects().Item("Sensor[0]");
    EXPECT_EQ(alarmOf(block).AlarmType(), 0);
    alarmOf(block).set({9, "18.0", "Room 1.12", 1, 2, "2026-12-10 13:00:00", "16.5"});
    startSimulator();  // installs the field bus
    // The record is read back through the service, field by field, as it was set.
    auto alarm = d->Interface().UnifexObjects().Item("Sensor[0]")->UnifexAlarm();
    EXPECT_EQ(alarm->AlarmType(), 9);
    EXPECT_EQ(alarm->LimitValue(), "18.0");
    EXPECT_EQ(alarm->Location(), "Room 1.12");
    EXPECT_EQ(alarm->ObjectId(), 1);
    EXPECT_EQ(alarm->PriorityLevel(), 2);
    EXPECT_EQ(alarm->TimeStamp(), "2026-12-10 13:00:00");
    EXPECT_EQ(alarm->Value(), "16.5");
    EXPECT_EQ(alarmOf(d->Interface().UnifexObjects().Item("Sensor[1]")).AlarmType(), 0);
}

}  // namespace
}  // namespace netdb::sim::testing
