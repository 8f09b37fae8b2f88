#pragma once
// How the simulated devices answer object status and alarm requests, and how the simulator (and
// `qbx sim status`) sets them. The service's interfaces are in platform/netdb/object_status.h.
//
// The status lives in the block's status word: bits 0 to 22 are the flags, bit 23 "in
// exception", bit 24 "alarm present". The alarm record lives in its own table.

#include <memory>
#include <string_view>

#include "platform/netdb/object_status.h"
#include "platform/netdb/unifex_object.h"

namespace netdb::sim {

class BlockStatus final : public ObjectStatus {
  public:
    explicit BlockStatus(std::shared_ptr<UnifexObject> block) : block_(std::move(block)) {}

    bool Flag(int index) const override;  // 0 to 22
    using ObjectStatus::Flag;
    bool InException() const override;
    bool AlarmPresent() const override;

    void SetFlag(int index, bool on);
    void SetFlag(std::string_view name, bool on) { SetFlag(statusFlagIndex(name), on); }
    void SetInException(bool on);
    void SetAlarmPresent(bool on);
    void Clear();  // every flag and both indicators off

  private:
    bool bit(int n) const;
    void setBit(int n, bool on);
    std::shared_ptr<UnifexObject> block_;
};

class BlockAlarm final : public UnifexAlarm {
  public:
    explicit BlockAlarm(std::shared_ptr<UnifexObject> block);
    AlarmRecord record() const override;
    // Codes outside the standard tables are stored too: viewers must cope with what a device
    // sends.
    void set(const AlarmRecord& r);

  private:
    std::shared_ptr<UnifexObject> block_;
};

BlockStatus statusOf(std::shared_ptr<UnifexObject> block);
BlockAlarm alarmOf(std::shared_ptr<UnifexObject> block);

}  // namespace netdb::sim
