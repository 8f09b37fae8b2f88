#pragma once
// A director's side of the automation socket for the tests that attack it or load it: the test
// server of the component system in a private home, connections to it, and requests sent
// without waiting for their replies (a writer thread; the caller reads).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "platform/automation/connection.h"
#include "tests/platform/automation/automation_home.h"

namespace reliability {

class SocketTest : public AutomationHome {
  protected:
    // A connection of its own to the running server (started by the first call) with one
    // Test.Counter object; the object's handle in `object`.
    std::shared_ptr<automation::Connection> director(int64_t* object = nullptr) {
        auto c = connect();
        const auto handle =
            c->request(automation::Value{{"op", "create"}, {"class", kClass}}).get<int64_t>();
        if (object) *object = handle;
        return c;
    }
};

// Sends the lines `line(0)` .. `line(count - 1)` from a thread of its own while the caller reads
// the replies with `c.receiveLine()`; the thread is joined when the object goes.
class Pipeline {
  public:
    Pipeline(automation::Connection& c, int count, std::function<std::string(int)> line)
        : writer_([&c, count, line = std::move(line)] {
              try {
                  for (int i = 0; i < count; ++i) c.sendRaw(line(i));
              } catch (const std::exception& e) {
                  ADD_FAILURE() << "sending failed: " << e.what();
              }
          }) {}
    ~Pipeline() { writer_.join(); }

  private:
    std::thread writer_;
};

// The request line of a call of Test.Counter's Add(i, 1) on `object`, with id i.
inline std::string addCall(int64_t object, int i) {
    return "{\"id\":" + std::to_string(i) +
           ",\"op\":\"call\",\"object\":" + std::to_string(object) +
           ",\"member\":\"Add\",\"args\":[" + std::to_string(i) + ",1]}";
}

}  // namespace reliability
