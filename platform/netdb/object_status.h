#pragma once
// The object status and the alarm of a functional block: operations of the service that the
// devices answer (on Linux the device simulator, installed as the service's field bus). A block
// hands them out as UnifexObject::Status() and UnifexObject::UnifexAlarm(); every read asks the
// device again, so a viewer that refreshes shows the block's current state.

#include <array>
#include <string>
#include <string_view>

namespace netdb {

inline constexpr int kStatusFlagCount = 23;

// "invalid_id", "invalid_request", ..., "alarm_notify_disabled": the flags of an object status
// in their standard order.
const std::array<std::string_view, kStatusFlagCount>& statusFlagNames();
// The flag's position (0 to 22); throws platform::Error naming the flag when unknown.
int statusFlagIndex(std::string_view name);
// Throws platform::Error naming the index when it is not 0 to 22.
void checkStatusFlagIndex(int index);

class ObjectStatus {
  public:
    virtual ~ObjectStatus() = default;
    // Each read throws platform::Error when the device does not answer.
    virtual bool Flag(int index) const = 0;  // 0 to 22
    bool Flag(std::string_view name) const { return Flag(statusFlagIndex(name)); }
    // The device's own answers: whether the block is in exception, whether an alarm is present.
    virtual bool InException() const = 0;
    virtual bool AlarmPresent() const = 0;
};

// The fields of a block's alarm; a block that never had one reads as type 0 ("no alarm
// condition").
struct AlarmRecord {
    int alarmType = 0;
    std::string limitValue = "0";
    std::string location;
    int objectId = 0;
    int priorityLevel = 0;
    std::string timeStamp;
    std::string value = "0";
};

class UnifexAlarm {
  public:
    virtual ~UnifexAlarm() = default;
    // Throws platform::Error when the device does not answer.
    virtual AlarmRecord record() const = 0;

    int AlarmType() const { return record().alarmType; }
    std::string LimitValue() const { return record().limitValue; }
    std::string Location() const { return record().location; }
    int ObjectId() const { return record().objectId; }
    int PriorityLevel() const { return record().priorityLevel; }
    std::string TimeStamp() const { return record().timeStamp; }
    std::string Value() const { return record().value; }
};

}  // namespace netdb
