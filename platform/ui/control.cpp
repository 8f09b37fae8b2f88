/*
 * Implements the behaviour shared by every control: registration with its form, placement in a
 * container, and setters that notify observers only on a real change. It also holds the focus
 * checks, property access by name through a static PropertyTable, and default user actions that
 * raise the matching event. Every raised event passes through EventNesting, a per-thread depth
 * counter that fails once handlers nest past kMaxDepth. isShown and isEnabledForInput walk up the
 * container chain to the form.
 */
#include "platform/ui/control.h"

#include <algorithm>
#include <cctype>

#include "platform/core/strings.h"
#include "platform/ui/form.h"
#include "platform/ui/observer.h"
#include "platform/ui/property_table.h"
#include "platform/ui/props.h"
#include "platform/ui/tab_strip.h"

namespace ui {
namespace {
// The counter is kept per thread, so nesting on one thread never counts against another. Each live
// EventNesting adds one.
thread_local int eventDepth = 0;
}

bool iequals(std::string_view a, std::string_view b) { return platform::iequals(a, b); }

EventNesting::EventNesting() {
    // The counter is restored before raising, because a guard whose constructor throws is never
    // destroyed. 200 nested events pass; the 201st fails.
    if (++eventDepth > kMaxDepth) {
        --eventDepth;
        raiseUi(uierr::kOutOfStack,
                "Out of stack space (event handlers call each other without end)");
    }
}
EventNesting::~EventNesting() { --eventDepth; }

bool hasObserversForChanges() { return hasObservers(); }

void notifyProperty(const Control& control, const char* property, const Value& value) {
    notify(Change{Change::Kind::Property, &control.form(), const_cast<Control*>(&control), property,
                  value});
}

Control::Control(Form* form, std::string name, int index)
    : form_(form), name_(std::move(name)), index_(index) {
    // TabIndex is the number of controls already on the form, read before addControl, so the first
    // control gets 0 and the second gets 1.
    tabIndex_ = static_cast<int>(form_->controls().size());
    form_->addControl(this);
}

// The destructor dereferences form_, so the form must still exist when its controls are destroyed.
Control::~Control() { form_->removeControl(this); }

std::string Control::path() const {
    std::string p = form_->name() + "." + name_;
    // Only elements of a control array (index 0 or more) carry "(index)".
    if (index_ >= 0) p += "(" + std::to_string(index_) + ")";
    return p;
}

void Control::setContainer(Control& container, int tabPage) {
    // Three cases are rejected: a container on another form, a control that is no container, and
    // the control itself.
    if (&container.form() != form_ || !container.isContainer() || &container == this)
        raiseUi(uierr::kInvalidValue, "Invalid container for " + path());
    // Placing a control where it already sits reports nothing; a new page in the same container
    // counts as a change.
    if (container_ == &container && page_ == tabPage) return;
    container_ = &container;
    page_ = tabPage;
    // The object value is built only when observers listen. The lambda captures by reference,
    // which is fine because it runs before setContainer returns.
    changedLazy("Container", [&] {
        return Value{{"name", container.name()}, {"index", container.index()}, {"page", tabPage}};
    });
}

void Control::setLeft(int v) { assign(left_, v, "Left"); }
void Control::setTop(int v) { assign(top_, v, "Top"); }
void Control::setWidth(int v) {
    // Width and Height refuse negative values, while Left and Top take any value through assign.
    if (v < 0) raiseUi(uierr::kInvalidValue, "Invalid property value: Width");
    if (v == width_) return;
    width_ = v;
    changed("Width", v);
}
void Control::setHeight(int v) {
    if (v < 0) raiseUi(uierr::kInvalidValue, "Invalid property value: Height");
    if (v == height_) return;
    height_ = v;
    changed("Height", v);
}
// A negative width or height, such as the default -1, leaves that dimension as it is, while Left
// and Top are always set. Each setter reports its own change, so one move can notify up to four
// times.
void Control::move(int left, int top, int width, int height) {
    setLeft(left);
    setTop(top);
    if (width >= 0) setWidth(width);
    if (height >= 0) setHeight(height);
}

void Control::setVisible(bool v) { assign(visible_, v, "Visible"); }

bool Control::isShown() const {
    if (!visible_) return false;
    if (!container_) return form_->visible();
    // A control on a TabStrip page is hidden while another tab is selected, for example page 2
    // while tab() is 0. Page -1, or a container that is no TabStrip, skips this check.
    if (page_ >= 0) {
        auto* tabs = dynamic_cast<const TabStrip*>(container_);
        if (tabs && tabs->tab() != page_) return false;
    }
    return container_->isShown();
}

void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    changed("Enabled", v);
    // enabledChanged runs only on a real change, after the observers have heard of it.
    enabledChanged();
}

bool Control::isEnabledForInput() const {
    if (!enabled_) return false;
    // One disabled link anywhere from the control up through its containers to the form refuses
    // input.
    return container_ ? container_->isEnabledForInput() : form_->enabled();
}

void Control::setForeColor(OleColor c) { assign(foreColor_, c, "ForeColor"); }
void Control::setBackColor(OleColor c) { assign(backColor_, c, "BackColor"); }
void Control::setToolTipText(const std::string& t) { assign(toolTip_, t, "ToolTipText"); }
void Control::setTag(const std::string& t) { assign(tag_, t, "Tag"); }
void Control::setMousePointer(int v) { assign(mousePointer_, v, "MousePointer"); }
void Control::setMouseIcon(const std::string& p) { assign(mouseIcon_, p, "MouseIcon"); }
void Control::setTabIndex(int v) { assign(tabIndex_, v, "TabIndex"); }
void Control::setTabStop(bool v) { assign(tabStop_, v, "TabStop"); }
void Control::setFontName(const std::string& v) { assign(fontName_, v, "FontName"); }
void Control::setFontSize(double v) { assign(fontSize_, v, "FontSize"); }
void Control::setFontBold(bool v) { assign(fontBold_, v, "FontBold"); }
void Control::setFontItalic(bool v) { assign(fontItalic_, v, "FontItalic"); }
void Control::setFontUnderline(bool v) { assign(fontUnderline_, v, "FontUnderline"); }

void Control::setFocus() {
    // The control must be of a focusable kind, shown and enabled for input; otherwise the error
    // names it through path().
    if (!canFocus() || !isShown() || !isEnabledForInput())
        raiseUi(uierr::kInvalidCall,
                "Invalid procedure call or argument (" + path() + " cannot take the focus)");
    moveFocus(*form_, this);
}

bool Control::hasFocus() const { return form_->activeControl() == this; }

void Control::changed(const char* property, const Value& value) const {
    // Checking for observers first means no Change is built when nobody listens.
    if (hasObservers()) notifyProperty(*this, property, value);
}

Value Control::get(std::string_view property) const {
    Value out;
    if (!getProperty(property, out))
        raiseUi(uierr::kNoSuchProperty, "Object doesn't support this property or method: " +
                                            std::string(kind()) + "." + std::string(property));
    return out;
}

void Control::set(std::string_view property, const Value& value) {
    // When the write does not finish, a successful read of the same name marks it as read-only;
    // otherwise the name is unknown.
    if (!setProperty(property, value)) {
        Value dummy;
        if (getProperty(property, dummy))
            raiseUi(uierr::kReadOnly, "Property is read-only: " + std::string(property));
        raiseUi(uierr::kNoSuchProperty, "Object doesn't support this property or method: " +
                                            std::string(kind()) + "." + std::string(property));
    }
}

Value Control::properties() const {
    Value out = Value::object();
    // Builds one object by reading each listed name through the same get() path a program uses.
    for (const auto& n : propertyNames()) out[n] = get(n);
    return out;
}

const PropertyTable<Control>& Control::propertyTable() {
    using C = Control;
    // This function-local static is built once, on the first call. Name, Index and Container have
    // no setter. Container reads as an object of name, index and page, or as null when the control
    // sits on the form itself.
    static const auto table = PropertyTable<C>()
                                  .add("Name", &C::name)
                                  .add("Index", &C::index)
                                  .add("Left", &C::left, &C::setLeft)
                                  .add("Top", &C::top, &C::setTop)
                                  .add("Width", &C::width, &C::setWidth)
                                  .add("Height", &C::height, &C::setHeight)
                                  .add("Visible", &C::visible, &C::setVisible)
                                  .add("Enabled", &C::enabled, &C::setEnabled)
                                  .add("ForeColor", &C::foreColor, &C::setForeColor)
                                  .add("BackColor", &C::backColor, &C::setBackColor)
                                  .add("ToolTipText", &C::toolTipText, &C::setToolTipText)
                                  .add("Tag", &C::tag, &C::setTag)
                                  .add("MousePointer", &C::mousePointer, &C::setMousePointer)
                                  .add("MouseIcon", &C::mouseIcon, &C::setMouseIcon)
                                  .add("TabIndex", &C::tabIndex, &C::setTabIndex)
                                  .add("TabStop", &C::tabStop, &C::setTabStop)
                                  .add("FontName", &C::fontName, &C::setFontName)
                                  .add("FontSize", &C::fontSize, &C::setFontSize)
                                  .add("FontBold", &C::fontBold, &C::setFontBold)
                                  .add("FontItalic", &C::fontItalic, &C::setFontItalic)
                                  .add("FontUnderline", &C::fontUnderline, &C::setFontUnderline)
                                  .add("Container", [](const C& c) {
                                      return c.container_ ? Value{{"name", c.container_->name()},
                                                                  {"index", c.container_->index()},
                                                                  {"page", c.page_}}
                                                          : Value(nullptr);
                                  });
    return table;
}

bool Control::getProperty(std::string_view n, Value& out) const {
    return propertyTable().read(*this, n, out);
}
bool Control::setProperty(std::string_view n, const Value& v) {
    // Only Write::Done counts as success; any other outcome sends set() on to its read-only or
    // unknown-name error.
    return propertyTable().write(*this, n, v) == PropertyTable<Control>::Write::Done;
}
std::vector<std::string> Control::propertyNames() const { return propertyTable().names({}); }

// Each default user action only raises its event, and raise skips an empty handler.
void Control::userClick() { raise(onClick); }
void Control::userDblClick() { raise(onDblClick); }
// At this level, keys and typed characters have no effect and raise nothing.
void Control::userKeyDown(int&, int) {}
void Control::userChar(int) {}
void Control::userMouseDown(int button, int shift, double x, double y) {
    raise(onMouseDown, button, shift, x, y);
}
void Control::userMouseMove(int button, int shift, double x, double y) {
    raise(onMouseMove, button, shift, x, y);
}
void Control::userMouseUp(int button, int shift, double x, double y) {
    raise(onMouseUp, button, shift, x, y);
}

}  // namespace ui
