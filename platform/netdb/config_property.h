#pragma once
// A configuration property of a device, a functional block or a network variable. Its value
// travels as formatted text: parsed and checked by its type on write, formatted with the user's
// decimal separator on read. An array property also exposes its elements, counted from 0.

#include <functional>
#include <memory>
#include <string>

#include "platform/netdb/collection.h"
#include "platform/netdb/store.h"

namespace netdb {

// What a property belongs to; owner_ref is the block position or the variable's device index.
enum class CpOwner : int { Device = 0, Block = 1, Nv = 2 };

class ConfigProperty : public DbObject {
  public:
    using DbObject::DbObject;
    std::string Name() const;  // "UCPTspMinValue"
    std::string Type() const;  // the value type, "SNVT_temp_p"
    int Scope() const;
    int TypeIndex() const;
    int Elements() const;  // 1 for a plain value
    // "F:0/C:3:40", "N:5/C:0:23" or "C:3:40".
    std::string Reference() const;

    std::string Value() const;
    void SetValue(const std::string& text);
    std::string Element(int n) const;
    void SetElement(int n, const std::string& text);

    // What one read of the device gave: the value and its elements, formatted as Value() and
    // Element() format them, for a caller that needs both without reaching the device twice.
    class Snapshot {
      public:
        std::string value() const;
        std::string element(int n) const;  // throws as Element(n) does for a missing element

      private:
        friend class ConfigProperty;
        std::string name_, type_, canonical_;
        int elements_ = 1;
        char separator_ = ',';
    };
    Snapshot Read() const;  // one device access

  private:
    struct Row;
    Row row() const;
    Row readRow(Row r) const;  // `r` again after the device's read access
    Snapshot snapshotOf(Row r) const;
    void write(const Row& r, const std::string& canonical);
};

// The properties of one owner. Besides the positions and names of every collection it finds a
// property by its scope and type index with one query, where a walk over the list would read
// each member's scope and type index on its own.
class ConfigProperties : public Collection<ConfigProperty> {
  public:
    using KeyFinder = std::function<std::shared_ptr<ConfigProperty>(int scope, int typeIndex)>;
    ConfigProperties(std::string where, Loader load, KeyFinder findKey)
        : Collection("configuration property", std::move(where), std::move(load)),
          findKey_(std::move(findKey)) {}

    // The first property in list order with this scope and type index; null when none has.
    std::shared_ptr<ConfigProperty> findByKey(int scope, int typeIndex) const {
        return findKey_(scope, typeIndex);
    }

  private:
    KeyFinder findKey_;
};

// The properties a holder (template or device) gives one owner, in declaration order.
ConfigProperties propertiesOf(const std::shared_ptr<Store>& store, Holder holder, int64_t holderId,
                              CpOwner owner, int ownerRef, const std::string& where);

}  // namespace netdb
