/*
 * Reads and writes one functional block's columns (name, position, profile key, mode, status word)
 * through Store's single-column access, so each call goes to the database. Status and alarm
 * objects come from the field bus, which is loaded on first use. Configuration properties are
 * looked up from the block's holder, position and name, read in one query. blocksOf builds a list
 * of blocks ordered by position.
 */
#include "platform/netdb/unifex_object.h"

#include "platform/netdb/db_helpers.h"
#include "platform/netdb/field_bus.h"

namespace netdb {

std::string UnifexObject::Name() const { return store_->text("block", "name", id_); }
int UnifexObject::Position() const {
    return static_cast<int>(store_->integer("block", "position", id_));
}
int UnifexObject::ProfileKey() const {
    return static_cast<int>(store_->integer("block", "profile_key", id_));
}
int UnifexObject::Mode() const { return static_cast<int>(store_->integer("block", "mode", id_)); }
void UnifexObject::SetMode(int mode) { store_->update("block", "mode", id_, mode); }
int32_t UnifexObject::StatusWord() const {
    return static_cast<int32_t>(store_->integer("block", "status", id_));
}
// Stores the word widened to the database's 64-bit integer column; StatusWord() narrows it back to
// 32 bits.
void UnifexObject::SetStatusWord(int32_t word) { store_->update("block", "status", id_, word); }

std::shared_ptr<ObjectStatus> UnifexObject::Status() const {
    // Throws when no field bus is installed or named in the registry.
    return store_->requireFieldBus().objectStatus(*this);
}
std::shared_ptr<netdb::UnifexAlarm> UnifexObject::UnifexAlarm() const {
    return store_->requireFieldBus().unifexAlarm(*this);
}

netdb::ConfigProperties UnifexObject::ConfigProperties() const {
    // One read of the block's row: a property look-up passes here for every row it writes.
    auto st = store_->db().prepare(
        "SELECT holder_kind, holder_id, position, name FROM block WHERE id = ?");
    st.bind(1, id_);
    if (!st.step())
        throw detail::error(platform::errc::kNotFound,
                            "The block object " + std::to_string(id_) +
                                " no longer exists in the network database");
    // The stored holder kind is cast directly to Holder, so it must be one of its values (1 for a
    // template, 2 for a device).
    return propertiesOf(store_, static_cast<Holder>(st.integer(0)), st.integer(1), CpOwner::Block,
                        static_cast<int>(st.integer(2)), st.text(3));
}

CommandList UnifexObject::componentApps() const {
    return CommandList(store_, ListOwner::Block, id_, Name());
}

UnifexObjects blocksOf(const std::shared_ptr<Store>& store, Holder holder, int64_t holderId,
                       const std::string& where) {
    // The lambda captures the store pointer by value, which keeps the Store alive for as long as
    // the list holds the function.
    return UnifexObjects("functional block", where, [=] {
        return detail::objectsFrom<UnifexObject>(
            store, "SELECT id FROM block WHERE holder_kind = ? AND holder_id = ? ORDER BY position",
            {static_cast<int64_t>(holder), holderId});
    });
}

}  // namespace netdb
