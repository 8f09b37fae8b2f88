/*
 * Gets automation objects. createObject first tries a factory already registered in this process,
 * then a registered in-process library, and otherwise a local server reached over a Unix socket.
 * connectToClass shares one open connection per case-folded class id through a process-wide map of
 * weak pointers, so a connection lasts only while some caller holds it. When nobody listens on the
 * socket, activate takes a file lock so that one process starts the server. It then polls the
 * socket until it accepts, the server dies or the deadline passes.
 */
#include "platform/automation/activation.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/automation/class_registry.h"
#include "platform/automation/factories.h"
#include "platform/automation/run_files.h"
#include "platform/automation/wire.h"
#include "platform/core/detached_start.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"

namespace automation {
namespace fs = std::filesystem;

namespace {

// Every start failure becomes kCannotCreate with the executable's path in the message; the
// function never returns normally.
[[noreturn]] void cannotStart(const fs::path& exe, const std::string& why) {
    throw platform::Error(errc::kCannotCreate, "automation",
                          "Cannot start the automation server \"" + exe.string() + "\": " + why);
}

// Starts exe with "--automation" as a daemon (its own session, stdin from /dev/null, output
// appended to logFile) and returns its process id. Waits only until exec succeeded or failed.
pid_t spawnDetached(const fs::path& exe, const fs::path& logFile) {
    // Converts the platform's start error into the same kCannotCreate message and keeps its
    // description as the reason.
    try {
        return platform::startDetached({exe, {std::string(kAutomationArg)}, logFile});
    } catch (const platform::Error& e) {
        cannotStart(exe, e.description);
    }
}

// Whether the started server still runs; an ended one may linger as a zombie until its new
// parent reaps it, which counts as ended.
bool alive(pid_t pid) {
    // kill with signal 0 only tests whether the process exists. EPERM means it exists but may not
    // be signalled, so only other errors count as ended.
    if (::kill(pid, 0) != 0 && errno != EPERM) return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The state letter follows the last ')' and one blank, because the parenthesised command name
    // may itself contain ')'. Example: for "123 (srv) Z 1" the letter two places after ')' is 'Z',
    // so the process counts as ended. An unreadable file or a line too short counts as alive.
    size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() || line[close + 2] != 'Z';
}

// A function-local static, so the map exists on first use. Weak pointers let a connection close
// once its last user drops it.
std::map<std::string, std::weak_ptr<Connection>>& sharedConnections() {
    static std::map<std::string, std::weak_ptr<Connection>> connections;
    return connections;
}

}  // namespace

std::shared_ptr<Connection> activate(std::string_view progId, const fs::path& exePath,
                                     const ActivationOptions& options) {
    // The socket path and the start-lock path are both derived from progId, so every process
    // activating the same class meets at the same files.
    fs::path socket = runFile(progId, ".sock");
    std::string peer(progId);
    auto connected = [&](int fd) {
        auto c = std::make_shared<Connection>(fd, peer);
        c->setReplyTimeout(options.replyTimeoutMs);
        return c;
    };
    // Fast path: a server already listens, so no lock is taken.
    if (int fd = connectUnix(socket); fd >= 0) return connected(fd);

    // The deadline is fixed before the lock wait, so time spent waiting for the lock shortens the
    // polling below.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.timeoutMs);
    auto timedOut = [&](const std::string& what) {
        return platform::Error(errc::kCannotCreate, "automation",
                               "The automation server of " + peer + " (\"" + exePath.string() +
                                   "\") " + what + " within " + std::to_string(options.timeoutMs) +
                                   " ms");
    };
    // Whoever holds the start lock starts the server; the others wait for it and then connect.
    FileLock lock(runFile(progId, ".start"));
    if (!lock.lockWithin(options.timeoutMs)) throw timedOut("was not started by another director");
    // Checked again under the lock, because another process may have started the server while this
    // one waited; a second start is then avoided.
    if (int fd = connectUnix(socket); fd >= 0) return connected(fd);

    fs::path logDir = platform::qbxHome() / "log";
    std::error_code ec;
    // The error_code overload keeps a failure to create the log directory from throwing here.
    fs::create_directories(logDir, ec);
    // The log name is the case-folded class id, so "My.Server" logs to "my.server.log".
    fs::path logFile = logDir / (foldCase(progId) + ".log");
    pid_t pid = spawnDetached(exePath, logFile);
    // Polls every 10 ms. A successful connect is checked before liveness and the deadline, so a
    // server that starts listening just before the deadline is still used.
    for (;;) {
        if (int fd = connectUnix(socket); fd >= 0) return connected(fd);
        // A server that has exited, or is a zombie, will never listen, so this fails at once
        // instead of waiting for the deadline, and points to the log.
        if (!alive(pid))
            throw platform::Error(errc::kCannotCreate, "automation",
                                  "The automation server of " + peer + " (\"" + exePath.string() +
                                      "\") ended during start-up; see " + logFile.string());
        if (std::chrono::steady_clock::now() >= deadline)
            throw timedOut("did not start listening (see " + logFile.string() + ")");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Only local servers are reached here. A class registered with just an in-process library fails
// with the no-server message.
std::shared_ptr<Connection> connectToClass(std::string_view progId,
                                           const ActivationOptions& options) {
    auto entry = lookupClass(progId);
    if (!entry || entry->localServer.empty())
        throw platform::Error(errc::kCannotCreate, "automation",
                              "Cannot create object: no server is registered for class \"" +
                                  std::string(progId) + "\"");
    auto& shared = sharedConnections();
    std::string key = foldCase(progId);
    // Reuses a connection that another caller still holds, if isOpen reports it open. An expired
    // or closed entry is replaced by a fresh activation.
    if (auto c = shared[key].lock(); c && c->isOpen()) return c;
    auto c = activate(progId, entry->localServer, options);
    shared[key] = c;
    return c;
}

// Factories already registered in this process win over the registry, so a class built into the
// process is used even when a server is also registered for it.
ObjectPtr createObject(std::string_view progId, const ActivationOptions& options) {
    checkProgId(progId);
    if (auto f = FactoryRegistry::instance().find(progId)) return f();
    auto entry = lookupClass(progId);
    if (entry && !entry->inprocServer.empty()) {
        // Loading the library is expected to register its factories, hence the second look-up. A
        // library that loads but provides nothing for the class is an error and does not fall
        // through to a local server.
        loadClassLibrary(entry->inprocServer);
        if (auto f = FactoryRegistry::instance().find(progId)) return f();
        throw platform::Error(errc::kCannotCreate, "automation",
                              "The class library \"" + entry->inprocServer +
                                  "\" does not provide class \"" + std::string(progId) + "\"");
    }
    auto connection = connectToClass(progId, options);
    try {
        return connection->createObject(progId);
    } catch (const platform::Error& e) {
        // A server that was just ending (its last object went) closes the connection without
        // a reply; a fresh activation starts a new one.
        if (e.number != platform::errc::kAutomation || connection->isOpen()) throw;
        // Retried only once. The failed connection is now closed, so connectToClass finds its map
        // entry unusable and activates a new server.
        return connectToClass(progId, options)->createObject(progId);
    }
}

// Null for objects created in this process, since only a RemoteObject carries a connection.
std::shared_ptr<Connection> connectionOf(const ObjectPtr& object) {
    auto remote = std::dynamic_pointer_cast<RemoteObject>(object);
    return remote ? remote->connection() : nullptr;
}

}  // namespace automation
