#pragma once
// The input requests of director scripts (`ui ...` lines, sent over the automation socket as
// JSON objects) served by the inspection and input API of this process.

#include <functional>
#include <string>

#include "platform/ui/value.h"

namespace ui {

class Control;
class Form;

// {"op":"get","form":"fMain","control":"txtnci","index":5,"property":"Text"} and the other
// requests of a script's ui lines (script.h makes them from the lines; docs/scripting.md lists
// them). A control of "Me", or none, is the form itself. Input answers null once it was handled.
// A request it cannot serve raises platform::Error naming what was wrong: the unknown verb,
// form, control or property, the missing field or index, the value a property cannot take.
ui::Value serveUiRequest(const ui::Value& request);

// Writes every visible window to a PNG file in a folder and returns the paths; set by the
// renderer that draws the windows (none in a headless process). Serves {"op":"screenshot"}.
std::function<ui::Value(const std::string& dir)>& screenshotWriter();

// What a renderer shows of a form, a control, or a button of the message box it shows: the
// rectangle on the screen in pixels and the text colour, so that a test can point and click at
// it with real input. Set by the renderer that draws the windows; serves {"op":"widget"} with
// "form" (and "control", "index") or "box" (the button's answer: yes, no, ok, ...).
struct WidgetQuery {
    const Form* form = nullptr;
    const Control* control = nullptr;  // null: the form's window
    int boxAnswer = 0;                 // above 0: the message box's button of this answer
};
std::function<ui::Value(const WidgetQuery& query)>& widgetDescriber();

}  // namespace ui
