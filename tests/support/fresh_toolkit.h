#pragma once
// A fresh event loop on the virtual clock and a headless toolkit with empty queues and records:
// where every test of the form model, the controls library and the plug-in starts.

#include "platform/core/event_loop.h"
#include "platform/ui/headless.h"

namespace test_support {

inline platform::EventLoop& freshToolkit() {
    auto& loop = platform::EventLoop::reset(true);
    ui::resetToolkit();
    return loop;
}

// Lets forms that were retired from their instances be destroyed from the loop while the
// toolkit still exists (the end of a test that used windows).
inline void destroyRetiredForms() { platform::doEvents(); }

}  // namespace test_support
