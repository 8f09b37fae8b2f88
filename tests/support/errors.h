#pragma once
// The one way tests look at a raised error: errorOf(fn) runs fn and returns the platform::Error
// it raised, or an error with number 0 when it raised none; a test then compares number, source
// and description with what the user would see.

#include <utility>

#include "platform/core/error.h"

namespace test_support {

template <class F>
platform::Error errorOf(F&& fn) {
    try {
        std::forward<F>(fn)();
    } catch (const platform::Error& e) {
        return e;
    }
    return platform::Error(0, "", "");
}

// The number of the error fn raised; 0 when none.
template <class F>
int errorNumber(F&& fn) {
    return errorOf(std::forward<F>(fn)).number;
}

}  // namespace test_support
