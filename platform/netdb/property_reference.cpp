/*
 * Resolves a text reference such as "F:2/C:1:5" to a configuration property of a device. "F:n/"
 * picks the properties of block n, "N:n/" those of network variable n, and no prefix picks the
 * device's own list; "C:scope:typeIndex" then names the property within that list. Parsing eats
 * the string from the front with two helpers. Bad syntax throws kInvalidValue, and a well-formed
 * reference with no matching property throws kNotFound.
 */
#include "platform/netdb/property_reference.h"

#include <charconv>

#include "platform/netdb/db_helpers.h"

namespace netdb {
namespace errc = platform::errc;

namespace {
// Accepts only a non-negative decimal int. A leading '-' parses but is refused by the out < 0
// test, and a number too large for int comes back as an error code. s is advanced only on success.
bool readNumber(std::string_view& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec != std::errc() || end == s.data() || out < 0) return false;
    s.remove_prefix(static_cast<size_t>(end - s.data()));
    return true;
}
bool eat(std::string_view& s, std::string_view token) {
    if (!s.starts_with(token)) return false;
    s.remove_prefix(token.size());
    return true;
}
}  // namespace

std::shared_ptr<ConfigProperty> propertyByReference(const AppDevice& device, std::string_view ref) {
    auto malformed = [&] {
        return detail::error(errc::kInvalidValue,
                             "Malformed property reference \"" + std::string(ref) +
                                 "\" (expected F:n/C:s:i, N:n/C:s:i or C:s:i)");
    };
    std::string_view s = ref;
    CpOwner owner = CpOwner::Device;
    int ownerRef = 0, scope = 0, typeIndex = 0;
    if (eat(s, "F:"))
        owner = CpOwner::Block;
    else if (eat(s, "N:"))
        owner = CpOwner::Nv;
    // With a prefix, the owner number and its '/' are required. "F:/C:1:5" fails here because
    // readNumber finds no digits.
    if (owner != CpOwner::Device && (!readNumber(s, ownerRef) || !eat(s, "/"))) throw malformed();
    // Trailing text is refused too: "C:1:5x" parses up to 5 and then fails the s.empty() test.
    if (!eat(s, "C:") || !readNumber(s, scope) || !eat(s, ":") || !readNumber(s, typeIndex) ||
        !s.empty())
        throw malformed();

    auto iface = device.Interface();
    // Blocks are fetched at ownerRef + 1 and network variables at ownerRef, so the same number
    // addresses the two collections differently.
    ConfigProperties list =
        owner == CpOwner::Block ? iface.UnifexObjects().Item(ownerRef + 1)->ConfigProperties()
        : owner == CpOwner::Nv  ? iface.NetworkVariables().Item(ownerRef)->ConfigProperties()
                                : iface.ConfigProperties();
    if (auto cp = list.findByKey(scope, typeIndex)) return cp;
    throw detail::error(errc::kNotFound, "No property \"" + std::string(ref) + "\" on the device " +
                                             detail::inQuotes(device.Name()));
}

}  // namespace netdb
