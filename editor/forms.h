#pragma once
// The plug-in's windows as single instances, like a form's default instance: created on first
// use, and created anew in their designed state when used again after an unload.

#include <functional>
#include <string>

namespace editor {

class fMain;
class fProgress;
class fStartbild;
class Session;

// The session the main window's behaviours work on (connect(), editor/behaviour.h). Set once by
// the owner of the session before the main window is first used; using the main window without
// one raises platform::Error.
void useSession(Session& session);

fMain& mainForm();
fProgress& progressForm();
fStartbild& splashForm();

// Unloads the window when it exists and is loaded (without creating it first).
void unloadProgressForm();
void unloadSplashForm();
// Both windows of the start-up: progress and splash.
void unloadStartupWindows();

// Declares a window of a feature (About, device selection, print menu, ...) as dependent on the
// main window: when the main window unloads, `unloadIfLoaded` runs. Declared again under the same
// name (every new main window connects its features), the later function replaces the earlier.
// Windows nobody declares (those of the device controls library, the registration window) are
// left to their owners.
void addDependentWindow(const std::string& name, std::function<void()> unloadIfLoaded);
// Unloads the start-up windows and every declared dependent window (the main window's Unload).
void unloadDependentWindows();

// Shows a step in the progress window's label (loading the window when it is not).
void setProgressStatus(const std::string& text);

// Forgets every instance (tests start each case with fresh windows).
void resetForms();

}  // namespace editor
