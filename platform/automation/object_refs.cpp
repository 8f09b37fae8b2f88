/*
 * Lets objects travel inside automation values as {"$object": id} entries that point into one
 * process-wide table. Opening a CallScope records the next id as its mark. The scope's destructor
 * drops every object whose id is at or above that mark, so a reference made during a call stays
 * valid only until its scope ends. objectValue needs an open scope, and objectOfValue fails for a
 * reference whose scope has already ended.
 */
#include "platform/automation/object_refs.h"

#include <map>
#include <vector>

#include "platform/automation/value_convert.h"
#include "platform/core/error.h"

namespace automation {
namespace {

constexpr const char* kKey = "$object";

// Automation runs on the user-interface thread: one table, one stack of scopes.
struct Table {
    std::map<uint64_t, ObjectPtr> objects;
    std::vector<uint64_t> scopes;  // the first id of each open scope
    // Ids start at 1 and only grow, so any object made later has an id above the mark of every
    // scope opened earlier.
    uint64_t next = 1;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

CallScope::CallScope() : first_(table().next) { table().scopes.push_back(first_); }

CallScope::~CallScope() {
    Table& t = table();
    // Pops the last mark, which belongs to this scope as long as scopes nest, as automatic objects
    // do.
    t.scopes.pop_back();
    // Moved out first: releasing an object may run code that makes references of its own.
    std::vector<ObjectPtr> dropped;
    // Drops every id at or above this scope's mark, which also covers anything an inner scope
    // opened later left behind.
    for (auto it = t.objects.lower_bound(first_); it != t.objects.end();) {
        dropped.push_back(std::move(it->second));
        it = t.objects.erase(it);
    }
}

Value objectValue(ObjectPtr object) {
    // A null object becomes JSON null, which objectOfValue turns back into nullptr.
    if (!object) return Value();
    Table& t = table();
    if (t.scopes.empty())
        throw platform::Error(platform::errc::kState, "automation",
                              "An object reference was made outside a call scope");
    uint64_t id = t.next++;
    t.objects[id] = std::move(object);
    return Value{{kKey, id}};
}

bool isObjectValue(const Value& v) {
    // Requires exactly one member holding an unsigned id; an object with more members is plain
    // data.
    return v.is_object() && v.size() == 1 && v.contains(kKey) && v[kKey].is_number_unsigned();
}

bool holdsObjectValue(const Value& v) {
    if (isObjectValue(v)) return true;
    // Searches nested arrays and objects to any depth.
    if (v.is_array() || v.is_object())
        for (const auto& item : v)
            if (holdsObjectValue(item)) return true;
    return false;
}

void refuseObjectValues(const Value& v, std::string_view where) {
    if (holdsObjectValue(v))
        throw platform::Error(errc::kTypeMismatch, "automation",
                              "Type mismatch: an object cannot be passed " + std::string(where) +
                                  "; object references are valid in their own process only");
}

ObjectPtr objectOfValue(const Value& v, std::string_view source, std::string_view member) {
    if (v.is_null()) return nullptr;
    if (!isObjectValue(v)) detail::typeMismatch(source, member, v, "an object");
    Table& t = table();
    auto it = t.objects.find(v[kKey].get<uint64_t>());
    // An id missing from the table was either made in a scope that has ended or was never handed
    // out.
    if (it == t.objects.end())
        throw platform::Error(errc::kTypeMismatch, std::string(source),
                              "Type mismatch: the object reference given to " +
                                  std::string(member) + " is no longer valid");
    return it->second;
}

}  // namespace automation
