/*
 * Simulates user input for tests. Each entry point first checks that the target is reachable: its
 * form is shown and the control is shown and enabled for input. It then raises the events a real
 * key, click or selection would raise. Key strings are parsed into characters and {NAMED} keys.
 * Each key then goes through deliver(), which runs the form's preview handlers, the control's
 * KeyDown, KeyPress and KeyUp and its own user hooks, and turns Tab into a focus move. Property
 * access by name, queue helpers forwarding to the headless toolkit, and Value descriptions of
 * forms, boxes and controls complete the set.
 */
#include "platform/ui/input.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/core/codepage.h"
#include "platform/core/error.h"
#include "platform/core/event_loop.h"
#include "platform/core/strings.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/headless.h"
#include "platform/ui/list_view.h"
#include "platform/ui/menu.h"
#include "platform/ui/screen.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/tab_strip.h"
#include "platform/ui/tree_view.h"

namespace ui {
namespace {

// Raises a kState error whose message starts with the control's path.
[[noreturn]] void unreachable(const Control& c, const char* why) {
    throw platform::Error(platform::errc::kState, "ui", c.path() + " " + why);
}

// The checks run form first, so a control on a hidden form reports the form, not its own state.
void requireReachable(const Control& c) {
    if (!c.form().visible()) unreachable(c, "is on a form that is not shown");
    if (!c.isShown()) unreachable(c, "is not visible");
    if (!c.isEnabledForInput()) unreachable(c, "is disabled");
}

struct Key {
    bool isChar;
    int code;  // the character (isChar) or the key code
};

// parseKeys upper-cases a name before matching, so {enter} and {Enter} both work; BS and DEL are
// aliases.
const struct {
    const char* name;
    int keyCode;
} kSpecialKeys[] = {
    {"ENTER", vbKeyReturn}, {"TAB", vbKeyTab},       {"BACKSPACE", vbKeyBack}, {"BS", vbKeyBack},
    {"ESC", vbKeyEscape},   {"DELETE", vbKeyDelete}, {"DEL", vbKeyDelete},     {"HOME", vbKeyHome},
    {"END", vbKeyEnd},      {"LEFT", vbKeyLeft},     {"RIGHT", vbKeyRight},    {"UP", vbKeyUp},
    {"DOWN", vbKeyDown},    {"F1", vbKeyF1},
};

// The key code of one UTF-8 character at s[i] (its Windows-1252 code, as keyAscii carries
// it), advancing i.
int decodeChar(std::string_view s, size_t& i) {
    // Skips the UTF-8 continuation bytes (10xxxxxx) after the lead byte, leaving i on the next
    // character. When the conversion does not yield exactly one byte, the key becomes '?'.
    size_t start = i++;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    std::string byte = platform::utf8ToCp1252(s.substr(start, i - start));
    return byte.size() == 1 ? static_cast<unsigned char>(byte[0]) : '?';
}
std::vector<Key> parseKeys(std::string_view keys) {
    std::vector<Key> out;
    size_t i = 0;
    while (i < keys.size()) {
        if (keys[i] == '{') {
            // The search for '}' starts two places on, so "{}}" names a literal '}' and "{{}" a
            // literal '{'. A bare "{}" finds no closing brace and raises. Example: "ab{ENTER}"
            // gives 'a', 'b', then the key vbKeyReturn.
            size_t close = keys.find('}', i + 2);
            if (close == std::string_view::npos)
                throw platform::Error(platform::errc::kInvalidValue, "ui",
                                      "Unclosed { in keys: " + std::string(keys));
            std::string name(keys.substr(i + 1, close - i - 1));
            i = close + 1;
            // Literal braces are pushed as characters before any upper-casing or table lookup.
            if (name == "{" || name == "}") {
                out.push_back({true, name[0]});
                continue;
            }
            name = platform::upperCase(name);
            if (name == "SPACE") {
                out.push_back({true, ' '});
                continue;
            }
            bool found = false;
            for (const auto& k : kSpecialKeys)
                if (name == k.name) {
                    out.push_back({false, k.keyCode});
                    found = true;
                }
            if (!found)
                throw platform::Error(platform::errc::kInvalidValue, "ui",
                                      "Unknown key {" + name + "}");
            continue;
        }
        out.push_back({true, decodeChar(keys, i)});
    }
    return out;
}

// Maps a character to the key code of the key that types it. Lower-case letters become their
// capitals ('a' gives 65); capitals, digits and space stay as they are. The characters ',' '-' '.'
// '+' get the fixed codes 188, 189, 190 and 187, and any other character passes through unchanged.
int keyCodeOf(int ch) {
    if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
    if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == ' ') return ch;
    switch (ch) {
        case ',':
            return 188;
        case '-':
            return 189;
        case '.':
            return 190;
        case '+':
            return 187;
        default:
            return ch;
    }
}

// The character a non-character key produces for KeyPress (0: none).
int asciiOfKey(int keyCode) {
    // Only Enter, Backspace and Escape raise KeyPress. Other named keys, such as the arrows or
    // Delete, give 0 and skip KeyPress.
    return keyCode == vbKeyReturn || keyCode == vbKeyBack || keyCode == vbKeyEscape ? keyCode : 0;
}

// The tab order holds the controls that can take focus, have TabStop, and are shown and enabled.
// stable_sort keeps creation order among equal TabIndex values. Focus goes to the control after
// from, and wraps to the first when from is last or not in the order: with A, B, C, a Tab from C
// goes to A.
void focusNext(Form& form, Control* from) {
    std::vector<Control*> order;
    for (Control* c : form.controls())
        if (c->canFocus() && c->tabStop() && c->isShown() && c->isEnabledForInput())
            order.push_back(c);
    if (order.empty()) return;
    std::stable_sort(order.begin(), order.end(),
                     [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    auto it = std::find(order.begin(), order.end(), from);
    Control* next = it == order.end() || it + 1 == order.end() ? order.front() : *(it + 1);
    moveFocus(form, next);
}

void deliver(Control& c, const Key& key) {
    Form& form = c.form();
    // The key events take the code by reference. The checks after each raise skip the later steps
    // once a handler has set the code to 0.
    int keyCode = key.isChar ? keyCodeOf(key.code) : key.code;
    int ascii = key.isChar ? key.code : asciiOfKey(key.code);
    if (form.keyPreview()) Control::raise(form.onKeyDown, keyCode, 0);
    if (keyCode) Control::raise(c.onKeyDown, keyCode, 0);
    // Tab ends after KeyDown: focus moves, and neither KeyPress, the control's own key handling
    // nor KeyUp runs.
    if (keyCode == vbKeyTab) {
        focusNext(form, &c);
        return;
    }
    // The control's own handling of named keys goes through userKeyDown; characters reach it
    // through userChar below.
    if (keyCode && !key.isChar) c.userKeyDown(keyCode, 0);
    if (ascii) {
        if (form.keyPreview()) Control::raise(form.onKeyPress, ascii);
        if (ascii) Control::raise(c.onKeyPress, ascii);
        if (ascii) c.userChar(ascii);
    }
    // KeyUp recomputes its code from the key, so a KeyDown handler that changed keyCode does not
    // change the code KeyUp sees.
    int up = key.isChar ? keyCodeOf(key.code) : key.code;
    if (form.keyPreview()) Control::raise(form.onKeyUp, up, 0);
    if (up) Control::raise(c.onKeyUp, up, 0);
}

}  // namespace

Form& findFormOrThrow(std::string_view name) {
    if (Form* f = findForm(name)) return *f;
    throw platform::Error(platform::errc::kNotFound, "ui", "No form " + std::string(name));
}

Control& findControl(std::string_view form, std::string_view control, int index) {
    return findFormOrThrow(form).control(control, index);
}

Value getProperty(std::string_view form, std::string_view control, int index,
                  std::string_view property) {
    // An empty control name addresses the form's own properties.
    if (control.empty()) return findFormOrThrow(form).get(property);
    return findControl(form, control, index).get(property);
}

void setProperty(std::string_view form, std::string_view control, int index,
                 std::string_view property, const Value& value) {
    if (control.empty()) return findFormOrThrow(form).set(property, value);
    findControl(form, control, index).set(property, value);
}

// Delivers one key to this control as given, without parsing and without moving the focus to it.
void sendKey(Control& control, int code, bool isChar) {
    requireReachable(control);
    deliver(control, Key{isChar, code});
}

void focus(Control& control) {
    requireReachable(control);
    control.setFocus();
}

void typeKeys(Control& control, std::string_view keys) {
    // The whole string is parsed before the focus moves, so an unknown {NAME} raises before any
    // key is delivered.
    auto parsed = parseKeys(keys);
    focus(control);
    Form& form = control.form();
    for (const auto& key : parsed) {
        // Keys go where the focus is: a handler may have moved it (Enter to the next field).
        Control* target = form.activeControl() ? form.activeControl() : &control;
        // Reachability is checked again for each key, since an earlier handler may have hidden or
        // disabled the target.
        requireReachable(*target);
        deliver(*target, key);
    }
}

void typeKeys(std::string_view keys) {
    // The target is the focused control of the screen's active form; without one, the call raises
    // kState.
    Form* form = screen().activeForm();
    if (!form || !form->activeControl())
        throw platform::Error(platform::errc::kState, "ui", "No control has the focus");
    typeKeys(*form->activeControl(), keys);
}

void click(Control& control) {
    requireReachable(control);
    if (control.canFocus()) control.setFocus();
    // MouseDown and MouseUp fire at half the width and a quarter of the height: a 1200 by 400
    // control gets (600, 100). The control's click handling follows.
    double x = control.width() / 2.0, y = control.height() / 4.0;
    Control::raise(control.onMouseDown, vbLeftButton, 0, x, y);
    Control::raise(control.onMouseUp, vbLeftButton, 0, x, y);
    control.userClick();
}

// A double click is a full click, focus and mouse events included, followed by the control's
// double-click handling.
void doubleClick(Control& control) {
    click(control);
    control.userDblClick();
}

// Only mouseDown moves the focus; mouseMove and mouseUp leave it where it is.
void mouseDown(Control& control, double x, double y, int button, int shift) {
    requireReachable(control);
    if (control.canFocus()) control.setFocus();
    control.userMouseDown(button, shift, x, y);
}

void mouseMove(Control& control, double x, double y, int button, int shift) {
    requireReachable(control);
    control.userMouseMove(button, shift, x, y);
}

void mouseUp(Control& control, double x, double y, int button, int shift) {
    requireReachable(control);
    control.userMouseUp(button, shift, x, y);
}

void selectItem(ComboBox& combo, int position) {
    requireReachable(combo);
    combo.setFocus();
    combo.userSelect(position);
}

void selectItem(ComboBox& combo, std::string_view text) {
    // The first entry that equals the text exactly is selected. When none matches, the call raises
    // kNotFound with the combo's path.
    for (int i = 0; i < combo.listCount(); ++i)
        if (combo.list(i) == text) return selectItem(combo, i);
    throw platform::Error(platform::errc::kNotFound, "ui",
                          "No entry \"" + std::string(text) + "\" in " + combo.path());
}

void selectTab(TabStrip& tabs, int tab) {
    requireReachable(tabs);
    tabs.userSelect(tab);
}

void checkNode(TreeView& tree, std::string_view key, bool checked) {
    requireReachable(tree);
    tree.userCheckNode(tree.nodeIndex(key), checked);
}

void clickNode(TreeView& tree, std::string_view key) {
    requireReachable(tree);
    tree.userClickNode(tree.nodeIndex(key));
}

void clickListItem(ListView& list, int item, bool doubleClick) {
    requireReachable(list);
    if (list.canFocus()) list.setFocus();
    list.userClickItem(item, doubleClick);
}

void clickPanel(StatusBar& bar, int panel, bool doubleClick) {
    requireReachable(bar);
    bar.userClickPanel(panel, doubleClick);
}

void chooseMenu(Menu& item) {
    // Only the form's visibility is checked here; requireReachable is not applied to menu items.
    if (!item.form().visible()) unreachable(item, "is on a form that is not shown");
    item.userClick();
}

// Unloads with vbFormControlMenu, so QueryUnload sees the close as coming from the user.
void closeForm(Form& form) { form.unload(vbFormControlMenu); }

void answer(int messageBoxAnswer) { headless().answer(messageBoxAnswer); }
void answerFile(const std::string& path) { headless().answerFile(path); }
void cancelFile() { headless().cancelFile(); }
void answerPrint(const std::string& pdfPath) { headless().answerPrint(pdfPath); }
void cancelPrint() { headless().cancelPrinter(); }
void advance(int64_t ms) { platform::EventLoop::instance().advance(ms); }

// Lists one entry per live form in creation order; active marks the form the screen reports as
// active.
Value describeForms() {
    Value out = Value::array();
    Form* active = screen().activeForm();
    for (Form* f : forms())
        out.push_back({{"name", f->name()},
                       {"caption", f->caption()},
                       {"loaded", f->isLoaded()},
                       {"visible", f->visible()},
                       {"modal", f->isModal()},
                       {"active", f == active}});
    return out;
}

// Lists one entry per recorded message box, in the order the boxes were shown.
Value describeBoxes() {
    Value out = Value::array();
    for (const auto& b : headless().boxes())
        out.push_back({{"text", b.request.text},
                       {"title", b.request.title},
                       {"buttons", b.request.buttons},
                       {"icon", b.request.icon},
                       {"defaultButton", b.request.defaultButton},
                       {"answer", b.answer},
                       {"queued", b.queued}});
    return out;
}

Value describeControl(const Control& control) {
    return Value{{"path", control.path()},
                 {"name", control.name()},
                 {"index", control.index()},
                 {"kind", control.kind()},
                 {"properties", control.properties()}};
}

}  // namespace ui
