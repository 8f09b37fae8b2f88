// The automation socket against other users and hostile directors: reachable by its user only,
// objects of one connection out of reach of another, endless lines refused with bounded memory,
// and a long run of malformed requests answered one by one while the server keeps serving.

#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "platform/automation/run_files.h"
#include "platform/core/error.h"
#include "tests/reliability/socket_client.h"

namespace reliability {
namespace {
namespace fs = std::filesystem;
using automation::Value;

// Runs fn in a child process that has become the user `nobody`; returns fn's exit code.
int asNobody(const std::function<int()>& fn) {
    // Without a `nobody` account this returns 90 before forking, a code distinct from the 0, 1, 3
    // and 4 that the callers' own functions return.
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) return 90;
    const pid_t child = ::fork();
    // In the child, supplementary groups are dropped and the group id is set before the user id,
    // because once setuid gives up root the other two calls would be refused; any failure exits
    // with 91 without running fn.
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
            ::setuid(nobody->pw_uid) != 0)
            ::_exit(91);
        ::_exit(fn());
    }
    // The parent waits for its one child; a child ended by a signal rather than by exit yields 92,
    // so a crash inside fn never reads as 0.
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 92;
}

// Kilobytes the process has used at its peak (VmHWM).
long peakKb(int pid) {
    // Takes the number after "VmHWM:" in /proc/<pid>/status; std::stol skips the leading blanks
    // and stops at " kB". A missing file or line gives -1, which the caller's ASSERT_GT rejects.
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

TEST_F(SocketTest, OnlyItsUserReachesTheSocket) {
    // Root is required because asNobody has to change to another user.
    ASSERT_EQ(::geteuid(), 0u) << "switching to another user needs root";
    int64_t object = 0;
    auto owner = director(&object);
    const fs::path dir = home / "run";
    const fs::path socket = dir / "test.counter.sock";
    struct stat st {};
    // The masks with 0777 keep only the permission bits, dropping the file-type bits that stat
    // also reports.
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(socket.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // 0: refused as it should be, 1: connected.
    const auto tryConnect = [&] {
        const int fd = automation::connectUnix(socket);
        if (fd < 0) return errno == EACCES ? 0 : 3;
        ::close(fd);
        return 1;
    };
    EXPECT_EQ(asNobody(tryConnect), 0) << "the private run folder keeps other users out";

    // A folder and socket opened to everybody by hand: the server still turns the peer away
    // before it reads a line.
    ::chmod(dir.c_str(), 0777);
    ::chmod(socket.c_str(), 0666);
    // With the permissions widened the connect may now succeed; the child sends one Add call and
    // waits for a single byte. It returns 1 if any byte arrives, 0 if the server closes without a
    // reply, and 4 if connecting still failed.
    const int answered = asNobody([&] {
        const int fd = automation::connectUnix(socket);
        if (fd < 0) return 4;
        const std::string request = addCall(object, 1) + "\n";
        (void)!::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        char byte;
        const ssize_t n = ::recv(fd, &byte, 1, 0);
        ::close(fd);
        return n > 0 ? 1 : 0;
    });
    ::chmod(dir.c_str(), 0700);
    ::chmod(socket.c_str(), 0600);
    // The permissions are restored before the checks, so a failing expectation does not leave the
    // folder and socket widened for later tests.
    EXPECT_EQ(answered, 0) << "a peer of another user gets no reply";
    // The owner's own connection still answers after the other user's peer was turned away.
    EXPECT_EQ(owner->request(Value{{"op", "get"}, {"object", object}, {"member", "Count"}}), 1);
}

// Connection a holds two objects and b holds one; b probes a's second object.
TEST_F(SocketTest, AnObjectOfAnotherConnectionIsRefused) {
    int64_t first = 0, second = 0, own = 0;
    auto a = director(&first);
    second = a->request(Value{{"op", "create"}, {"class", kClass}}).get<int64_t>();
    a->request(Value{{"op", "put"}, {"object", second}, {"member", "Value"}, {"value", 42}});
    auto b = director(&own);
    // If b's own handle equalled that number, b would reach the object legitimately and the loop
    // would test nothing.
    ASSERT_NE(own, second) << "b holds fewer objects than a";

    // Each of the four operations from b must fail with the server's "Unknown object" wording for
    // that handle, not with an error about the member or the value.
    for (const char* op : {"get", "put", "call", "release"}) {
        Value request{{"op", op}, {"object", second}, {"member", "Value"}, {"value", 7}};
        try {
            b->request(request);
            ADD_FAILURE() << op << " on another connection's object was served";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.description, "Unknown object " + std::to_string(second)) << op;
        }
    }
    // The 42 that a put is unchanged, so none of b's put or release requests took effect.
    EXPECT_EQ(a->request(Value{{"op", "get"}, {"object", second}, {"member", "Value"}}), 42);
}

TEST_F(SocketTest, AnEndlessLineIsRefusedWithoutExhaustingMemory) {
    int64_t object = 0;
    auto owner = director(&object);
    // The server reports its own process id through Pid, and its peak memory is sampled first as
    // the baseline.
    const int pid = owner->request(Value{{"op", "get"}, {"object", object}, {"member", "Pid"}});
    const long before = peakKb(pid);
    ASSERT_GT(before, 0);

    const int fd = automation::connectUnix(home / "run" / "test.counter.sock");
    ASSERT_GE(fd, 0);
    // The loop sends 64 KiB chunks of 'x' with no newline, up to 100 MiB (1600 chunks). EINTR
    // retries; a failure or a zero send ends the loop, which is the expected outcome once the
    // server closes.
    const std::string chunk(64 * 1024, 'x');
    constexpr size_t kHundredMb = size_t{100} << 20;
    size_t sent = 0;
    while (sent < kHundredMb) {
        const ssize_t n = ::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    std::string reply;
    char buf[4096];
    // The loop drains whatever the server wrote until recv returns 0 at close, or an error.
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) reply.append(buf, n);
    ::close(fd);

    EXPECT_LT(sent, kHundredMb) << "the server ends the connection long before";
    if (!reply.empty()) {  // the reply may be lost with the data the server did not read
        EXPECT_NE(reply.find("Request line too long"), std::string::npos) << reply;
    }
    // The peak may grow by less than 16 MiB (16 × 1024 KiB) against the 100 MiB offered, so the
    // server cannot have kept the line.
    const long grown = peakKb(pid) - before;
    EXPECT_LT(grown, 16 * 1024) << "kilobytes the server grew by";
    // Add(2, 3) answering 5 on the owner's connection shows the server still serves.
    EXPECT_EQ(owner->request(
                  Value{{"op", "call"}, {"object", object}, {"member", "Add"}, {"args", {2, 3}}}),
              5);
}

TEST_F(SocketTest, TenThousandMalformedRequestsInARowAreAnsweredAndTheServerGoesOn) {
    int64_t object = 0;
    auto c = director(&object);
    // The object handle is spliced into the cases that need a real object, so those fail on the
    // missing or wrong field rather than on the object.
    const std::string h = std::to_string(object);
    // Each malformed request and what its error names.
    const struct {
        std::string line, names;
    } cases[] = {
        {"not json", "Malformed request (not a JSON object): not json"},
        {"[1,2]", "Malformed request (not a JSON object)"},
        {"\xff\xfe{", "Malformed request (not a JSON object)"},
        {R"({"id":1})", "Unknown request \"op\": (none)"},
        {R"({"id":1,"op":"explode"})", "Unknown request \"op\": \"explode\""},
        {R"({"id":1,"op":"get","member":"Value"})", "Unknown object (none)"},
        {R"({"id":1,"op":"get","object":"x","member":"Value"})", "Unknown object \"x\""},
        {R"({"id":1,"op":"get","object":)" + h + "}", "needs the text field \"member\""},
        {R"({"id":1,"op":"put","object":)" + h + R"(,"member":"Value"})", "put needs a \"value\""},
        {R"({"id":1,"op":"call","object":)" + h + R"(,"member":"Add","args":5})",
         "\"args\" must be an array"},
        {R"({"id":1,"op":"call","object":)" + h + R"(,"member":"Nope"})", "Nope"},
        {R"({"id":1,"op":"create","class":"No.Such"})", "No.Such"},
    };
    // The 10 000 requests cycle through the 12 cases (i % 12): 10 000 = 12 × 833 + 4, so the first
    // four kinds are sent 834 times and the rest 833.
    constexpr int kRequests = 10000;
    const int kinds = static_cast<int>(std::size(cases));
    int answered = 0;
    {
        // Every case carries id 1 or no id, so reply i is matched to request i by order alone.
        Pipeline send(*c, kRequests, [&](int i) { return cases[i % kinds].line; });
        for (int i = 0; i < kRequests; ++i) {
            const Value reply = Value::parse(c->receiveLine());
            const auto& e = reply["error"];
            // A reply without an error object gives an empty description; find then fails for
            // every non-empty name and the reply counts as wrong.
            const std::string description = e.is_object() ? e.value("description", "") : "";
            if (description.find(cases[i % kinds].names) != std::string::npos)
                ++answered;
            else
                ADD_FAILURE() << "request " << i << " (" << cases[i % kinds].line << ") answered "
                              << reply.dump();
        }
    }
    // The Pipeline's scope has ended here, so the writer thread is already joined.
    std::printf("malformed requests answered with their error: %d of %d\n", answered, kRequests);
    EXPECT_EQ(answered, kRequests);
    // Add(20, 6) answering 26 on the same connection shows that the run of errors left it usable.
    EXPECT_EQ(
        c->request(Value{{"op", "call"}, {"object", object}, {"member", "Add"}, {"args", {20, 6}}}),
        26);
}

}  // namespace
}  // namespace reliability
