// The automation wire messages: the input's lines go to a real server over its socket, then one
// last request; every reply up to the last one's is one JSON object with the request's id and a
// value or an error that says what is wrong. A director's reading of an error reply is fed the
// input too.

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/automation/members.h"
#include "platform/automation/run_files.h"
#include "platform/automation/server.h"
#include "platform/automation/wire.h"
#include "tests/fuzz/fuzz_targets.h"

namespace fuzz {
namespace {
using automation::Value;

class Echo : public automation::Automatable<Echo> {
  public:
    static const automation::Members<Echo>& members() {
        static const auto table = automation::Members<Echo>("Fuzz.Echo")
                                      .property("Value", &Echo::value, &Echo::setValue)
                                      .method("Add", [](Echo&, int32_t a, int32_t b) {
                                          return static_cast<int64_t>(a) + b;
                                      });
        return table;
    }
    std::string value() const { return value_; }
    void setValue(std::string v) { value_ = std::move(v); }

  private:
    std::string value_;
};

// One server for the whole run, in a private home.
struct Served {
    Served() {
        home = std::filesystem::temp_directory_path() /
               ("qbx_fuzz_wire_" + std::to_string(::getpid()));
        std::filesystem::create_directories(home);
        ::setenv("QBX_HOME", home.c_str(), 1);
        server = std::make_unique<automation::Server>(loop);
        server->registerClass("Fuzz.Echo", [] { return std::make_shared<Echo>(); });
        server->listen();
        socket = automation::runFile("Fuzz.Echo", ".sock");
    }
    ~Served() {
        server.reset();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    std::filesystem::path home, socket;
    platform::EventLoop loop{false};
    std::unique_ptr<automation::Server> server;
};

constexpr const char* kLast = R"({"id":"last","op":"create","class":"Fuzz.Echo"})";

void checkReply(const std::string& line, bool& last) {
    const Value reply = Value::parse(line, nullptr, false);
    if (reply.is_discarded() || !reply.is_object() || !reply.contains("id"))
        fault("a reply that is no JSON object with an id: " + line);
    const bool hasValue = reply.contains("value"), hasError = reply.contains("error");
    if (hasValue == hasError) fault("a reply with neither or both value and error: " + line);
    if (hasError) {
        const platform::Error e = automation::wire::errorFromJson(reply["error"]);
        if (e.description.empty()) fault("an error reply without its reason: " + line);
    }
    last = reply["id"] == "last";
}

}  // namespace

int wireMessages(const uint8_t* data, size_t size) {
    static Served served;
    const std::string input(text(data, size));
    // A director reading an error object it was sent.
    const Value parsed = Value::parse(input, nullptr, false);
    if (!parsed.is_discarded()) (void)automation::wire::errorFromJson(parsed);

    const int fd = automation::connectUnix(served.socket);
    if (fd < 0) fault("the server no longer accepts connections");
    const std::string sent = input + "\n" + kLast + "\n";
    if (!automation::sendLine(fd, sent.substr(0, sent.size() - 1), 5000))
        fault("the server does not read");
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    std::string buffer;
    bool last = false, closed = false;
    const auto id = served.loop.watchFd(fd, [&] {
        char buf[4096];
        for (;;) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n > 0) {
                buffer.append(buf, static_cast<size_t>(n));
                continue;
            }
            closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
            break;
        }
        for (size_t nl; !last && (nl = buffer.find('\n')) != std::string::npos;) {
            checkReply(buffer.substr(0, nl), last);
            buffer.erase(0, nl + 1);
        }
    });
    served.loop.runUntil([&] { return last || closed; });
    served.loop.unwatchFd(id);
    ::close(fd);
    if (!last) fault("the connection ended before the last reply");
    // Let the server see the connection go and release its objects.
    for (int i = 0; i < 4; ++i) served.loop.doEvents();
    return 0;
}

}  // namespace fuzz
