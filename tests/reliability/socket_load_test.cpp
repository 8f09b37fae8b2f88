// Directors that call without pause: one issuing 100 000 calls, and eight at once issuing
// 10 000 each. Every reply arrives, with the right value, in the order of its connection's
// requests. Under the sanitizers the calls take long on a busy machine: `make test` runs a fifth
// of each count, `make stress` (QBX_STRESS=1) the whole.

#include <vector>

#include "tests/reliability/socket_client.h"
#include "tests/reliability/stress.h"

namespace reliability {
namespace {
using automation::Value;

int scaled(int calls) { return test_support::stressRun() ? calls : calls / 5; }

// Sends `calls` calls of Add(i, 1) without waiting and reads the replies; returns how many came
// in order with the right value.
int callsInOrder(automation::Connection& c, int64_t object, int calls) {
    int inOrder = 0;
    Pipeline send(c, calls, [object](int i) { return addCall(object, i); });
    for (int i = 0; i < calls; ++i) {
        const Value reply = Value::parse(c.receiveLine());
        if (reply["id"] == i && reply["value"] == i + 1)
            ++inOrder;
        else if (i - inOrder < 5)
            ADD_FAILURE() << "reply " << i << ": " << reply.dump();
    }
    return inOrder;
}

TEST_F(SocketTest, OneDirectorCallingWithoutPause) {
    int64_t object = 0;
    auto c = director(&object);
    const int calls = scaled(100000);
    const int inOrder = callsInOrder(*c, object, calls);
    std::printf("one director: %d of %d calls answered in order\n", inOrder, calls);
    EXPECT_EQ(inOrder, calls);
}

TEST_F(SocketTest, EightDirectorsCallingAtOnce) {
    constexpr int kDirectors = 8;
    const int calls = scaled(10000);
    std::vector<std::shared_ptr<automation::Connection>> directors;
    std::vector<int64_t> objects(kDirectors);
    for (int d = 0; d < kDirectors; ++d) directors.push_back(director(&objects[d]));
    std::vector<int> inOrder(kDirectors);
    {
        std::vector<std::jthread> readers;
        for (int d = 0; d < kDirectors; ++d)
            readers.emplace_back(
                [&, d] { inOrder[d] = callsInOrder(*directors[d], objects[d], calls); });
    }
    int total = 0;
    for (int d = 0; d < kDirectors; ++d) {
        EXPECT_EQ(inOrder[d], calls) << "director " << d;
        total += inOrder[d];
    }
    std::printf("%d directors at once: %d of %d calls answered in order\n", kDirectors, total,
                kDirectors * calls);
}

}  // namespace
}  // namespace reliability
