#pragma once
// The shared state behind every object of one network database service: the SQLite database of
// the platform home, whether the service is open, the identity map that makes an object fetched
// twice the same C++ object, the hook through which a device simulator sees value access, and the
// field bus that answers object status, alarm and monitoring requests.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/sqlite_db.h"
#include "platform/netdb/monitor_settings.h"

namespace platform {
class Registry;
}

namespace netdb {

class DeviceBehaviour;
class FieldBus;

// Owners of blocks, network variables and properties: a device template holds the presets that
// application devices are created from; a device holds its own values.
enum class Holder : int { Template = 1, Device = 2 };

// Owners of a command list.
enum class ListOwner : int { Service = 0, System = 1, Template = 2, Block = 3 };

class Store : public std::enable_shared_from_this<Store> {
  public:
    explicit Store(std::filesystem::path home);
    ~Store();

    // The database file of a platform home.
    static std::filesystem::path databaseFile(const std::filesystem::path& home);

    void open();   // opens the database, creating and migrating its schema
    void close();  // objects stay valid but every access fails until the next open
    bool isOpen() const { return db_ != nullptr; }

    // The open database; throws when the service is closed.
    platform::SqliteDb& db();

    // The user's decimal separator, read from the registry on every call so that a change of the
    // regional setting applies at once: "sDecimal" below "Control Panel\International", ",".
    // Inside readTogether() it is read once.
    char decimalSeparator();

    // Runs fn as one read of the service, such as the reads of a device's values when it is
    // opened: its statements share one read transaction of the database (the values cannot
    // differ between its reads) and the decimal separator is read once. Writes inside are made
    // as usual; nested calls join the outer one.
    void readTogether(const std::function<void()>& fn);

    // The rows this service's connection has changed so far: a reader compares it before and
    // after handing an access to the device behaviour to learn whether the behaviour wrote.
    int64_t changesMade();
    // Inside readTogether(): a number that stays the same while the database does (no write of
    // this connection, and other connections' writes are not seen inside the read transaction);
    // nothing outside, where every read must go to the database.
    std::optional<uint32_t> readVersion();

    // Single-column access to a row by id; throws when the row no longer exists.
    std::string text(std::string_view table, std::string_view column, int64_t id);
    int64_t integer(std::string_view table, std::string_view column, int64_t id);
    void update(std::string_view table, std::string_view column, int64_t id, std::string_view v);
    void update(std::string_view table, std::string_view column, int64_t id, int64_t v);

    // The one object of type T for a row id; created on first use.
    template <class T>
    std::shared_ptr<T> object(int64_t id) {
        auto key = std::make_pair(std::type_index(typeid(T)), id);
        if (auto it = objects_.find(key); it != objects_.end())
            if (auto alive = it->second.lock()) return std::static_pointer_cast<T>(alive);
        auto made = std::make_shared<T>(shared_from_this(), id);
        objects_[key] = made;
        if (objects_.size() > purgeAt_) purge();
        return made;
    }

    // Every object of type T that is alive now.
    template <class T>
    std::vector<std::shared_ptr<T>> aliveObjects() const {
        std::vector<std::shared_ptr<T>> alive;
        std::type_index type(typeid(T));
        for (auto it = objects_.lower_bound({type, INT64_MIN});
             it != objects_.end() && it->first.first == type; ++it)
            if (auto object = it->second.lock())
                alive.push_back(std::static_pointer_cast<T>(object));
        return alive;
    }

    // Monitoring settings of network variables whose object nobody holds, so that settings made
    // on a variable last while no one holds it (they are not in the database). A variable object
    // hands in settings that differ from the defaults when it goes and takes them back when made.
    void keepMonitorSettings(int64_t nvId, const MonitorSettings& settings);
    MonitorSettings takeMonitorSettings(int64_t nvId);
    const std::map<int64_t, MonitorSettings>& keptMonitorSettings() const { return kept_; }

    std::shared_ptr<DeviceBehaviour> behaviour;
    std::shared_ptr<FieldBus> fieldBus;
    // The field bus: the one installed, else the one the registry names (field_bus.h), loaded
    // on first use; throws platform::Error when there is none.
    FieldBus& requireFieldBus();
    const std::filesystem::path home;

  private:
    void purge();  // forgets objects nobody holds any more
    size_t purgeAt_ = 1024;
    std::unique_ptr<platform::SqliteDb> db_;
    std::unique_ptr<platform::Registry> registry_;
    int readingTogether_ = 0;
    std::optional<char> separator_;  // read once inside readTogether()
    std::map<std::pair<std::type_index, int64_t>, std::weak_ptr<void>> objects_;
    std::map<int64_t, MonitorSettings> kept_;
};

// Base of every object of the service: a row of one table.
class DbObject {
  public:
    DbObject(std::shared_ptr<Store> store, int64_t id) : store_(std::move(store)), id_(id) {}
    virtual ~DbObject() = default;
    int64_t id() const { return id_; }
    const std::shared_ptr<Store>& store() const { return store_; }

  protected:
    std::shared_ptr<Store> store_;
    int64_t id_;
};

}  // namespace netdb
