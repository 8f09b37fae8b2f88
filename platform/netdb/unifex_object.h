#pragma once
// A functional block of a device or template ("NodeObject", "Sensor[0]", ...).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/netdb/collection.h"
#include "platform/netdb/command_list.h"
#include "platform/netdb/config_property.h"
#include "platform/netdb/object_status.h"
#include "platform/netdb/store.h"

namespace netdb {

class UnifexObject : public DbObject {
  public:
    using DbObject::DbObject;
    std::string Name() const;
    int Position() const;  // 0-based position in the holder's block list
    int ProfileKey() const;
    int Mode() const;  // the resource scope the block's profile is looked up at
    void SetMode(int mode);
    // The block's object status and alarm, answered by the field bus (object_status.h).
    std::shared_ptr<netdb::ObjectStatus> Status() const;
    std::shared_ptr<netdb::UnifexAlarm> UnifexAlarm() const;
    // The stored status word that the device simulator answers status requests from.
    int32_t StatusWord() const;
    void SetStatusWord(int32_t word);
    netdb::ConfigProperties ConfigProperties() const;
    CommandList componentApps() const;
};

using UnifexObjects = Collection<UnifexObject>;

UnifexObjects blocksOf(const std::shared_ptr<Store>& store, Holder holder, int64_t holderId,
                       const std::string& where);

}  // namespace netdb
