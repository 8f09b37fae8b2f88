#pragma once
// Conversions between automation values (JSON) and the C++ types of members: bool, integers,
// floating point, text, objects (ObjectPtr or a shared pointer to a Dispatch class, as object
// references: object_refs.h), and Value itself. They coerce the way automation callers expect
// (a number for a text, true as -1, a numeric text for a number) and raise "Type mismatch" or
// "Overflow" with the member's name otherwise.

#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/automation/dispatch.h"
#include "platform/automation/object_refs.h"

namespace automation {

namespace detail {
[[noreturn]] void typeMismatch(std::string_view source, std::string_view member, const Value& v,
                               std::string_view expected);
[[noreturn]] void overflow(std::string_view source, std::string_view member, const Value& v);
// A number from a value: numbers as they are, true as -1, false as 0, numeric texts parsed.
double toNumber(const Value& v, std::string_view source, std::string_view member);
bool toBool(const Value& v, std::string_view source, std::string_view member);
std::string toText(const Value& v, std::string_view source, std::string_view member);

template <class T>
struct IsObjectPtr : std::false_type {};
template <class T>
requires std::is_base_of_v<Dispatch, T>
struct IsObjectPtr<std::shared_ptr<T>> : std::true_type {
};
}  // namespace detail

template <class T>
std::remove_cvref_t<T> fromValue(const Value& v, std::string_view source, std::string_view member) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Value>) {
        return v;
    } else if constexpr (std::is_same_v<U, bool>) {
        return detail::toBool(v, source, member);
    } else if constexpr (std::is_integral_v<U>) {
        if (v.is_number_integer()) {
            if (v.is_number_unsigned()) {
                auto n = v.get<uint64_t>();
                if (n > static_cast<uint64_t>(std::numeric_limits<U>::max()))
                    detail::overflow(source, member, v);
                return static_cast<U>(n);
            }
            auto n = v.get<int64_t>();
            if (std::cmp_less(n, std::numeric_limits<U>::min()) ||
                std::cmp_greater(n, std::numeric_limits<U>::max()))
                detail::overflow(source, member, v);
            return static_cast<U>(n);
        }
        // Fractions round to the nearest integer, halves to even, as automation does.
        double d = std::nearbyint(detail::toNumber(v, source, member));
        if (!(d >= static_cast<double>(std::numeric_limits<U>::min()) &&
              d <= static_cast<double>(std::numeric_limits<U>::max())))
            detail::overflow(source, member, v);
        return static_cast<U>(d);
    } else if constexpr (std::is_floating_point_v<U>) {
        return static_cast<U>(detail::toNumber(v, source, member));
    } else if constexpr (std::is_same_v<U, std::string>) {
        return detail::toText(v, source, member);
    } else if constexpr (detail::IsObjectPtr<U>::value) {
        ObjectPtr object = objectOfValue(v, source, member);
        if (!object) return U();
        auto typed = std::dynamic_pointer_cast<typename U::element_type>(object);
        if (!typed) detail::typeMismatch(source, member, v, "an object of another class");
        return typed;
    } else {
        static_assert(!sizeof(U*), "unsupported member type");
    }
}

template <class T>
Value toValue(T&& v) {
    if constexpr (detail::IsObjectPtr<std::remove_cvref_t<T>>::value)
        return objectValue(std::forward<T>(v));
    else
        return Value(std::forward<T>(v));
}

}  // namespace automation
