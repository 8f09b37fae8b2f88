/*
 * Talks to an automation server over a stream socket, one JSON value per line. request stamps each
 * request with a fresh id, sends it, and reads lines until the reply carrying that id arrives; it
 * returns the reply's value or throws the error the reply holds. Any transport failure closes the
 * socket through fail, and after that every send or receive throws. RemoteObject wraps a handle
 * held by the server: it forwards gets, puts and calls over its shared connection and releases the
 * handle when destroyed.
 */
#include "platform/automation/connection.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/automation/members.h"
#include "platform/automation/object_refs.h"
#include "platform/automation/run_files.h"
#include "platform/automation/wire.h"
#include "platform/core/log.h"

namespace automation {

Connection::Connection(int fd, std::string peer) : fd_(fd), peer_(std::move(peer)) {}

Connection::~Connection() {
    if (fd_ >= 0) ::close(fd_);
}

std::shared_ptr<Connection> Connection::open(const std::filesystem::path& socket) {
    int fd = connectUnix(socket);
    if (fd < 0)
        throw wire::protocolError("Cannot connect to \"" + socket.string() +
                                  "\": " + std::strerror(errno));
    return std::make_shared<Connection>(fd, socket.filename().string());
}

// Closes the socket before throwing, so the connection reports itself closed from then on. This is
// how createObject tells a lost server apart from an error reply.
void Connection::fail(const std::string& what) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    throw wire::protocolError("Connection to the automation server " + peer_ + " lost: " + what);
}

void Connection::sendRaw(std::string_view line) {
    if (fd_ < 0) throw wire::protocolError("The connection to " + peer_ + " is closed");
    // A negative reply timeout leaves receiving unbounded, but sending still gives up after 60
    // seconds.
    if (!sendLine(fd_, line, timeoutMs_ < 0 ? 60000 : timeoutMs_)) fail("cannot send");
}

std::string Connection::receiveLine() {
    if (fd_ < 0) throw wire::protocolError("The connection to " + peer_ + " is closed");
    for (;;) {
        // Lines already buffered are returned first, because one recv may bring several replies or
        // only part of one.
        size_t nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            std::string line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return line;
        }
        pollfd p{fd_, POLLIN, 0};
        // poll gets the timeout unchanged: a negative value waits without limit, and 0 fails at
        // once unless data is already waiting.
        int r = ::poll(&p, 1, timeoutMs_);
        // An interrupted wait is retried without counting as a failure.
        if (r < 0 && errno == EINTR) continue;
        if (r == 0) fail("no reply within " + std::to_string(timeoutMs_) + " ms");
        if (r < 0) fail(std::strerror(errno));
        char buf[4096];
        ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) fail("the server closed the connection");
        if (n < 0) fail(std::strerror(errno));
        buffer_.append(buf, static_cast<size_t>(n));
        // Limits the buffer to wire::kMaxLine bytes, so a reply line that never ends fails instead
        // of growing without limit.
        if (buffer_.size() > wire::kMaxLine) fail("reply line too long");
    }
}

Value Connection::request(Value req) {
    // Ids only increase on a connection, so a late reply to an abandoned request never matches a
    // later request.
    int64_t id = nextId_++;
    req["id"] = id;
    sendRaw(wire::toLine(req));
    for (;;) {
        std::string line = receiveLine();
        // Parsed without exceptions. An unparseable line becomes a discarded value, which fails
        // the connection instead of throwing a parse error.
        Value reply = Value::parse(line, nullptr, false);
        if (reply.is_discarded() || !reply.is_object()) fail("unreadable reply: " + line);
        if (reply.value("id", Value()) != Value(id)) {
            // Replies of earlier requests that timed out on our side arrive late; skip them.
            platform::logLine("automation", "Skipping a reply to another request: " + line);
            continue;
        }
        // An "error" member takes precedence over any value. A reply with neither member yields
        // null.
        if (auto e = reply.find("error"); e != reply.end()) throw wire::errorFromJson(*e);
        return reply.value("value", Value());
    }
}

ObjectPtr Connection::createObject(std::string_view progId) {
    Value handle = request(Value{{"op", "create"}, {"class", progId}});
    // A create reply without an integer handle drops the connection, since client and server no
    // longer agree.
    if (!handle.is_number_integer()) fail("create replied without an object: " + handle.dump());
    // shared_from_this keeps the connection alive as long as the object lives, so the connection
    // must already be owned by a shared_ptr, as activate and open create it.
    return std::make_shared<RemoteObject>(shared_from_this(), handle.get<int64_t>(),
                                          std::string(progId));
}

Value Connection::ui(const Value& request) {
    return this->request(Value{{"op", "ui"}, {"request", request}});
}

RemoteObject::RemoteObject(std::shared_ptr<Connection> connection, int64_t handle,
                           std::string progId)
    : connection_(std::move(connection)), handle_(handle), progId_(std::move(progId)) {}

RemoteObject::~RemoteObject() {
    // Nothing is sent for an object already released or over a closed connection.
    if (released_ || !connection_->isOpen()) return;
    // A destructor must not throw, so a failed release is only logged.
    try {
        release();
    } catch (const platform::Error& e) {
        platform::logLine("automation",
                          "Releasing an object of " + progId_ + " failed: " + e.description);
    }
}

Value RemoteObject::invoke(std::string_view member, Kind kind, const Value& args) {
    if (released_) throw wire::protocolError("The object of " + progId_ + " was released");
    // Object references point into this process's own table, so they are refused before anything
    // is sent.
    refuseObjectValues(args, "to another process");
    Value req{{"op", kindName(kind)}, {"object", handle_}, {"member", member}};
    if (kind == Kind::Put) {
        // A put takes exactly one value, sent as "value"; gets and calls send the whole argument
        // array as "args".
        if (!args.is_array() || args.size() != 1)
            detail::wrongArguments(progId_, member, 1, args.is_array() ? args.size() : 0);
        req["value"] = args[0];
    } else {
        req["args"] = args;
    }
    return connection_->request(std::move(req));
}

void RemoteObject::release() {
    if (released_) return;
    // Marked as released before the request, so a failed release is not tried again by the
    // destructor.
    released_ = true;
    connection_->request(Value{{"op", "release"}, {"object", handle_}});
}

}  // namespace automation
