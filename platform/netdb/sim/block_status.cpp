/*
 * Implements the simulator's object status and alarm record for one block. BlockStatus reads and
 * changes single bits of the block's status word: flags at their own index, the two indicators at
 * bits 23 and 24. BlockAlarm keeps at most one alarm row per block in the sim_alarm table of the
 * block's store database. Both hold the block by shared pointer and go through it on each call,
 * keeping no copy of the status or the record.
 */
#include "platform/netdb/sim/block_status.h"

namespace netdb::sim {

namespace {
constexpr int kInExceptionBit = 23;
constexpr int kAlarmPresentBit = 24;

// CREATE TABLE IF NOT EXISTS makes this harmless to run again, and it runs on every BlockAlarm
// construction.
void createAlarmTable(platform::SqliteDb& db) {
    db.exec(R"sql(
CREATE TABLE IF NOT EXISTS sim_alarm(
  block_id INTEGER PRIMARY KEY REFERENCES block(id) ON DELETE CASCADE,
  alarm_type INTEGER NOT NULL, limit_value TEXT NOT NULL, location TEXT NOT NULL,
  object_id INTEGER NOT NULL, priority_level INTEGER NOT NULL, time_stamp TEXT NOT NULL,
  value TEXT NOT NULL);
)sql");
}
}  // namespace

// Shifts the stored word right by n and keeps bit 0; for example, a word of 0x01000000 gives true
// for bit 24.
bool BlockStatus::bit(int n) const { return (block_->StatusWord() >> n) & 1; }

void BlockStatus::setBit(int n, bool on) {
    // Works on an unsigned copy so that the shifts and masks are plain unsigned arithmetic.
    // Setting bit 24 on a zero word gives 0x01000000, and clearing it restores 0.
    auto word = static_cast<uint32_t>(block_->StatusWord());
    word = on ? (word | (1u << n)) : (word & ~(1u << n));
    block_->SetStatusWord(static_cast<int32_t>(word));
}

bool BlockStatus::Flag(int index) const {
    // The index is checked by checkStatusFlagIndex before the word is read, so the indicator bits
    // cannot be reached through Flag.
    checkStatusFlagIndex(index);
    return bit(index);
}

void BlockStatus::SetFlag(int index, bool on) {
    checkStatusFlagIndex(index);
    setBit(index, on);
}

bool BlockStatus::InException() const { return bit(kInExceptionBit); }
void BlockStatus::SetInException(bool on) { setBit(kInExceptionBit, on); }
bool BlockStatus::AlarmPresent() const { return bit(kAlarmPresentBit); }
void BlockStatus::SetAlarmPresent(bool on) { setBit(kAlarmPresentBit, on); }
// Writes a zero word, which also clears any bits above 24.
void BlockStatus::Clear() { block_->SetStatusWord(0); }

BlockAlarm::BlockAlarm(std::shared_ptr<UnifexObject> block) : block_(std::move(block)) {
    createAlarmTable(block_->store()->db());
}

AlarmRecord BlockAlarm::record() const {
    auto st = block_->store()->db().prepare(
        "SELECT alarm_type, limit_value, location, object_id, priority_level, time_stamp, value"
        " FROM sim_alarm WHERE block_id = ?");
    st.bind(1, block_->id());
    AlarmRecord r;
    // With no row for the block, the default-constructed AlarmRecord is returned rather than an
    // error.
    if (!st.step()) return r;
    r.alarmType = static_cast<int>(st.integer(0));
    r.limitValue = st.text(1);
    r.location = st.text(2);
    r.objectId = static_cast<int>(st.integer(3));
    r.priorityLevel = static_cast<int>(st.integer(4));
    r.timeStamp = st.text(5);
    r.value = st.text(6);
    return r;
}

void BlockAlarm::set(const AlarmRecord& r) {
    auto& db = block_->store()->db();
    db.transaction([&] {
        // block_id is the primary key, so INSERT OR REPLACE overwrites the block's earlier record
        // instead of adding a second one.
        db.prepare(
              "INSERT OR REPLACE INTO sim_alarm(block_id, alarm_type, limit_value, location,"
              " object_id, priority_level, time_stamp, value) VALUES(?, ?, ?, ?, ?, ?, ?, ?)")
            .bind(1, block_->id())
            .bind(2, r.alarmType)
            .bind(3, r.limitValue)
            .bind(4, r.location)
            .bind(5, r.objectId)
            .bind(6, r.priorityLevel)
            .bind(7, r.timeStamp)
            .bind(8, r.value)
            .run();
    });
}

BlockStatus statusOf(std::shared_ptr<UnifexObject> block) { return BlockStatus(std::move(block)); }
BlockAlarm alarmOf(std::shared_ptr<UnifexObject> block) { return BlockAlarm(std::move(block)); }

}  // namespace netdb::sim
