#pragma once
// Objects as member values. A Value (JSON) cannot hold an object, so an object travels as a
// reference, {"$object": N}, into a table of this process that holds the object for as long as
// the call scope it was made in is open. A caller that passes or receives objects opens a
// CallScope around the call; a member that takes an object (a parameter of type ObjectPtr, or a
// shared pointer to a Dispatch class) gets it by its C++ type and keeps its own reference:
//
//   automation::CallScope scope;
//   bar->put("TheAppDevice", automation::objectValue(device));
//   ObjectPtr back = automation::objectOfValue(bar->get("TheAppDevice"));
//
// References are valid only in the process that made them: they do not travel over the
// automation socket (a remote call refuses them).

#include <cstdint>

#include "platform/automation/dispatch.h"

namespace automation {

class CallScope {
  public:
    CallScope();
    ~CallScope();  // drops the references made since it opened
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

  private:
    uint64_t first_;
};

// The reference of an object (null for none); throws platform::Error when no CallScope is open.
Value objectValue(ObjectPtr object);
bool isObjectValue(const Value& v);
// True when the value is an object reference or holds one (in an array or object).
bool holdsObjectValue(const Value& v);
// Throws platform::Error (type mismatch) when the value holds an object reference: `where`
// says which way it was to travel ("to another process").
void refuseObjectValues(const Value& v, std::string_view where);
// The object of a reference, null for a null value. Throws platform::Error (type mismatch)
// naming the member for any other value and for a reference whose scope has ended.
ObjectPtr objectOfValue(const Value& v, std::string_view source = "automation",
                        std::string_view member = "");

}  // namespace automation
