/*
 * Keeps one process-wide back end in a function-local static and sends printDocument through it.
 * Printing without an installed back end raises a kState error.
 */
#include "platform/print/print_back_end.h"

#include "platform/core/error.h"

namespace print {
namespace {
std::shared_ptr<BackEnd>& installed() {
    static std::shared_ptr<BackEnd> backEnd;
    return backEnd;
}
}  // namespace

void installBackEnd(std::shared_ptr<BackEnd> backEnd) { installed() = std::move(backEnd); }
bool hasBackEnd() { return installed() != nullptr; }

void printDocument(const Document& document, const Target& target) {
    if (!installed())
        throw platform::Error(platform::errc::kState, "print", "No printer back end is installed");
    installed()->print(document, target);
}

}  // namespace print
