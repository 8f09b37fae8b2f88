/*
 * Serves one JSON request against the form model. serveUiRequest checks the object and its "op",
 * finds the op in the kServed table, and runs either its query, whose value is the reply, or its
 * input, which replies null. Request wraps the JSON with the look-ups the verbs share: form,
 * control, index and typed fields. Each look-up raises platform::Error naming the field and the
 * op. The screenshot and widget hooks are empty function objects that a renderer fills, and their
 * ops are refused while the hooks are empty.
 */
#include "platform/ui/ui_requests.h"

#include <string>

#include "platform/core/error.h"
#include "platform/ui/props.h"
#include "platform/ui/ui.h"

namespace ui {
namespace {

// Raised for malformed requests, as kInvalidValue.
[[noreturn]] void bad(const std::string& why) {
    throw platform::Error(platform::errc::kInvalidValue, "ui", why);
}

// Raised for well-formed requests that the model's current state does not allow, as kState.
[[noreturn]] void refused(const std::string& why) {
    throw platform::Error(platform::errc::kState, "ui", why);
}

// One request with the look-ups its verbs share; every failure names the field or the control
// that is wrong.
struct Request {
    // Held by reference, so a Request must not outlive the JSON it was built from.
    const Value& json;
    std::string op;

    const Value& field(const char* key) const {
        auto it = json.find(key);
        if (it == json.end()) bad("The ui request \"" + op + "\" has no \"" + key + "\"");
        return *it;
    }
    std::string text(const char* key) const {
        const Value& v = field(key);
        if (!v.is_string())
            bad("The ui request \"" + op + "\" needs a text \"" + key + "\", not " + v.dump());
        return v.get<std::string>();
    }
    // A missing "cancel" means false.
    bool cancel() const { return json.value("cancel", false); }

    Form& form() const { return findFormOrThrow(text("form")); }
    // The control named by "control" and "index"; empty for the form itself ("" or "Me").
    std::string controlName() const {
        // A request with no "control" at all also means the form.
        if (!json.contains("control")) return {};
        std::string name = text("control");
        return name == "Me" ? std::string() : name;
    }
    int index() const {
        auto it = json.find("index");
        // -1 when absent, which asks for a control that is not an array element.
        if (it == json.end()) return -1;
        if (!it->is_number_integer())
            bad("The ui request \"" + op + "\" needs a whole number \"index\", not " + it->dump());
        return it->get<int>();
    }
    Control* controlOrForm() const {
        Form& f = form();
        std::string name = controlName();
        if (name.empty()) return nullptr;
        int i = index();
        // Reached only for a name without an index that is not a plain control. If a control array
        // has that name, the message shows the NAME(INDEX) form instead of whatever f.control
        // would raise.
        if (i < 0 && !f.findControl(name))
            for (const ControlArrayBase* array : f.controlArrays())
                if (array->name() == name)
                    bad(f.name() + "." + name + " is a control array; write " + name +
                        "(INDEX) with the index of the element");
        return &f.control(name, i);
    }
    Control& control() const {
        if (Control* c = controlOrForm()) return *c;
        bad("The ui request \"" + op + "\" needs a control, not the form " + text("form"));
    }
    template <class T>
    T& controlAs(const char* kinds) const {
        Control& c = control();
        // Derived types match too, since the check is a dynamic_cast.
        if (auto* t = dynamic_cast<T*>(&c)) return *t;
        wrongKind(c, kinds);
    }
    [[noreturn]] void wrongKind(const Control& c, const char* kinds) const {
        bad("The ui request \"" + op + "\" works on a " + kinds + "; " + c.path() + " is a " +
            c.kind());
    }
};

int answerOf(const Value& button) {
    // Integers pass as they are, without a check against the button codes.
    if (button.is_number_integer()) return button.get<int>();
    if (!button.is_string()) bad("Bad message box answer: " + button.dump());
    static const struct {
        const char* name;
        int answer;
    } names[] = {{"ok", vbOK},         {"cancel", vbCancel}, {"abort", vbAbort}, {"retry", vbRetry},
                 {"ignore", vbIgnore}, {"yes", vbYes},       {"no", vbNo}};
    const std::string word = button.get<std::string>();
    // Names match regardless of case, so "Yes" and "YES" both give vbYes (6).
    for (const auto& n : names)
        if (iequals(word, n.name)) return n.answer;
    // A numeric word counts only if stoi used all of it. "6" gives 6, while "6x" stops after one
    // character and falls through. stoi's exceptions for non-numbers and overflow fall through
    // too.
    try {
        size_t used = 0;
        int answer = std::stoi(word, &used);
        if (used == word.size()) return answer;
    } catch (const std::exception&) {
    }
    bad("Bad message box answer \"" + word + "\"; use ok, cancel, abort, retry, ignore, yes, no");
}

// Writes a property; a value the property cannot take names the property it was meant for.
void setProperty(const Request& r) {
    Control* c = r.controlOrForm();
    const std::string property = r.text("property");
    const Value& value = r.field("value");
    try {
        if (c)
            c->set(property, value);
        else
            r.form().set(property, value);
    } catch (const platform::Error& e) {
        // Other errors pass on unchanged. These two get the value and the target appended, as in
        // "... (the value "x" for fMain.Caption)" for a form.
        if (e.number != uierr::kTypeMismatch && e.number != uierr::kInvalidValue) throw;
        throw platform::Error(e.number, e.source,
                              e.description + " (the value " + value.dump() + " for " +
                                  (c ? c->path() : r.form().name()) + "." + property + ")");
    }
}

// "entry" of select: a position (integer) or the text of an entry.
void selectEntry(const Request& r) {
    // The entry's type is checked first, before the control is looked up.
    const Value& entry = r.field("entry");
    if (!entry.is_number_integer() && !entry.is_string())
        bad("The ui request \"select\" needs a position or an entry text, not " + entry.dump());
    Control& c = r.control();
    // A ComboBox takes the text or the position as given. A ListView given a text clicks the first
    // item, counted from 1, whose text matches exactly.
    if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
        if (entry.is_string()) return selectItem(*combo, entry.get<std::string>());
        return selectItem(*combo, entry.get<int>());
    }
    auto* list = dynamic_cast<ListView*>(&c);
    if (!list) r.wrongKind(c, "ComboBox or a ListView");
    if (entry.is_number_integer()) return clickListItem(*list, entry.get<int>());
    for (int i = 1; i <= list->itemCount(); ++i)
        if (list->item(i).text == entry.get<std::string>()) return clickListItem(*list, i);
    throw platform::Error(platform::errc::kNotFound, "ui",
                          "No entry " + entry.dump() + " in " + list->path());
}

// "tab" of tab: the tab's number (from 0) or its caption.
void selectTabPage(const Request& r) {
    const Value& tab = r.field("tab");
    auto& strip = r.controlAs<TabStrip>("TabStrip");
    if (tab.is_number_integer()) return selectTab(strip, tab.get<int>());
    if (!tab.is_string())
        bad("The ui request \"tab\" needs a tab number or caption, not " + tab.dump());
    // Tabs count from 0 here, and the first tab with exactly that caption is chosen.
    for (int i = 0; i < strip.tabs(); ++i)
        if (strip.tabAt(i).caption == tab.get<std::string>()) return selectTab(strip, i);
    throw platform::Error(platform::errc::kNotFound, "ui",
                          "No tab " + tab.dump() + " in " + strip.path());
}

// The user closes the window with its control box: only a shown window that has one.
void closeWindow(const Request& r) {
    Form& f = r.form();
    // Visibility is checked before the control box, so a hidden form is reported as not shown.
    if (!f.visible()) refused(f.name() + " is not shown, so it cannot be closed by the user");
    if (!f.controlBox()) refused(f.name() + " has no control box to close it with");
    closeForm(f);
}

// x and y in twips, or "half": "up" / "down" for the middle of the upper or lower half (the
// buttons of a spinner).
void mouse(const Request& r) {
    const std::string action = r.text("action");
    Control& c = r.control();
    double x = 0, y = 0;
    if (r.json.contains("half")) {
        const std::string half = r.text("half");
        if (half != "up" && half != "down")
            bad("The ui request \"mouse\" needs the half \"up\" or \"down\", not \"" + half + "\"");
        // The middle of the upper or lower half: a 1200 x 600 twip control gives x 600, and y 150
        // for "up" or y 450 for "down".
        x = c.width() / 2.0;
        y = c.height() * (half == "up" ? 0.25 : 0.75);
    } else {
        const Value &vx = r.field("x"), &vy = r.field("y");
        if (!vx.is_number() || !vy.is_number())
            bad("The ui request \"mouse\" needs numbers \"x\" and \"y\", not " + vx.dump() + " " +
                vy.dump());
        x = vx.get<double>();
        y = vy.get<double>();
    }
    // The action is checked only after the coordinates, so bad coordinates are reported first.
    if (action == "down")
        mouseDown(c, x, y);
    else if (action == "move")
        mouseMove(c, x, y);
    else if (action == "up")
        mouseUp(c, x, y);
    else
        bad("The ui request \"mouse\" needs the action down, move or up, not \"" + action + "\"");
}

// A query answers with a value; an input answers with null once it was handled.
const struct Served {
    // Each entry sets exactly one of query and input. serveUiRequest takes the first entry whose
    // op matches.
    const char* op;
    Value (*query)(const Request&);
    void (*input)(const Request&);
} kServed[] = {
    {"forms", [](const Request&) { return describeForms(); }, nullptr},
    {"boxes", [](const Request&) { return describeBoxes(); }, nullptr},
    {"get",
     [](const Request& r) -> Value {
         Control* c = r.controlOrForm();
         // Without "property", the reply describes the whole control or gives all of the form's
         // properties.
         if (!r.json.contains("property")) return c ? describeControl(*c) : r.form().properties();
         return c ? c->get(r.text("property")) : r.form().get(r.text("property"));
     },
     nullptr},
    {"screenshot",
     [](const Request& r) {
         // Empty until a renderer installs a writer. Calling an empty std::function throws
         // std::bad_function_call, so the request is refused before that.
         if (!screenshotWriter())
             refused(
                 "No renderer draws the windows of this process, so there is nothing to take "
                 "a screenshot of (start it with a display or QT_QPA_PLATFORM=offscreen, "
                 "without --headless)");
         return screenshotWriter()(r.text("dir"));
     },
     nullptr},
    {"widget",
     [](const Request& r) {
         if (!widgetDescriber())
             refused("No renderer shows the windows of this process, so no widget is on a screen");
         WidgetQuery q;
         // "box" asks about a message box by the answer of one of its buttons, and form and
         // control are not read.
         if (r.json.contains("box")) {
             q.boxAnswer = answerOf(r.field("box"));
         } else {
             q.form = &r.form();
             q.control = r.controlOrForm();
         }
         return widgetDescriber()(q);
     },
     nullptr},
    {"set", nullptr, setProperty},
    {"key", nullptr, [](const Request& r) { typeKeys(r.control(), r.text("text")); }},
    {"click", nullptr, [](const Request& r) { click(r.control()); }},
    {"dblclick", nullptr, [](const Request& r) { doubleClick(r.control()); }},
    {"focus", nullptr, [](const Request& r) { focus(r.control()); }},
    {"select", nullptr, selectEntry},
    {"tab", nullptr, selectTabPage},
    {"check", nullptr,
     [](const Request& r) { checkNode(r.controlAs<TreeView>("TreeView"), r.text("node"), true); }},
    {"uncheck", nullptr,
     [](const Request& r) { checkNode(r.controlAs<TreeView>("TreeView"), r.text("node"), false); }},
    {"menu", nullptr, [](const Request& r) { chooseMenu(r.controlAs<Menu>("Menu")); }},
    {"close", nullptr, closeWindow},
    {"mouse", nullptr, mouse},
    {"answer", nullptr, [](const Request& r) { answer(answerOf(r.field("button"))); }},
    {"answer-file", nullptr,
     [](const Request& r) { r.cancel() ? cancelFile() : answerFile(r.text("path")); }},
    {"answer-print", nullptr,
     [](const Request& r) { r.cancel() ? cancelPrint() : answerPrint(r.text("path")); }},
    {"advance", nullptr,
     [](const Request& r) {
         const Value& ms = r.field("ms");
         // Read as int64_t so long spans fit. Non-integers and negative values are refused.
         if (!ms.is_number_integer() || ms.get<int64_t>() < 0)
             bad("The ui request \"advance\" needs a number of milliseconds from 0, not " +
                 ms.dump());
         advance(ms.get<int64_t>());
     }},
};

}  // namespace

Value serveUiRequest(const Value& json) {
    if (!json.is_object()) bad("A ui request is a JSON object, not " + json.dump());
    auto op = json.find("op");
    if (op == json.end() || !op->is_string())
        bad("A ui request needs a text \"op\": " + json.dump());
    const Request request{json, op->get<std::string>()};
    for (const auto& s : kServed) {
        if (request.op != s.op) continue;
        // Queries reply with their value, inputs with null.
        if (s.query) return s.query(request);
        s.input(request);
        return nullptr;
    }
    std::string ops;
    // An unknown op gets a list of every op, in table order and separated by commas.
    for (const auto& s : kServed) ops += std::string(ops.empty() ? "" : ", ") + s.op;
    bad("Unknown ui request \"" + request.op + "\"; use " + ops);
}

std::function<Value(const std::string&)>& screenshotWriter() {
    // Allocated once and never freed, so the hook stays usable even while other statics are
    // destroyed at exit.
    static auto* writer = new std::function<Value(const std::string&)>;
    return *writer;
}

std::function<Value(const WidgetQuery&)>& widgetDescriber() {
    static auto* describer = new std::function<Value(const WidgetQuery&)>;
    return *describer;
}

}  // namespace ui
