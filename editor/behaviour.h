#pragma once
// How a behaviour of the main window comes to life: connect(form, session) creates one object of
// the behaviour class, which wires its handlers (named like the window's events, e.g.
// txtnci_KeyPress) to the controls, and the form keeps it alive as long as it exists.

#include <memory>

#include "editor/fmain.h"
#include "editor/session.h"

namespace editor {

template <class Behaviour>
Behaviour& attachBehaviour(fMain& form, Session& session) {
    auto behaviour = std::make_shared<Behaviour>(form, session);
    form.attach(behaviour);
    return *behaviour;
}

// Wires every behaviour of the main window to a freshly created fMain (editor/connect.cpp),
// then runs the connectors that higher layers added.
void connect(fMain& form, Session& session);

// Adds the connect() of a folder above the editor (transfer/, features/), which the editor cannot
// name itself; the plug-in adds them once at start-up, before the main window is first used.
using Connector = void (*)(fMain& form, Session& session);
void addConnector(Connector connector);

}  // namespace editor
