/*
 * Links one control of the form model to its Qt widget in both directions. refresh and place copy
 * the control's geometry, colours, font, cursor, tool tip and focus policy onto the widget inside
 * a Mirror scope, so the widget's reactions are not taken for user input. The event filter
 * installed by init and watch turns key, mouse and focus events into model input, which runs
 * through the renderer, with pixel positions converted to twips. init must run first; after
 * detach, refresh, place, repaintNow and the filter leave the widget alone. createView tries the
 * basic, text and list factories in that order.
 */
#include "platform/qt/control_view.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

#include "platform/qt/form_window.h"
#include "platform/qt/key_text.h"
#include "platform/qt/palette.h"
#include "platform/qt/renderer.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"
#include "platform/ui/screen.h"

namespace qtui {

namespace {
// Model coordinates are in twips and widget coordinates in pixels, so 1500 twips become 100 pixels
// and a click at pixel 10 is reported at 150 twips.
constexpr double kTwips = 15.0;

// Maps the single button that changed. Middle maps to 4, the same bit modelButtons uses, and any
// other button maps to 0.
int modelButton(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return ui::vbLeftButton;
        case Qt::RightButton:
            return ui::vbRightButton;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

// The set of held buttons as bits, e.g. left and middle held give 1 | 4 = 5.
int modelButtons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

int modelShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? ui::vbShiftMask : 0) |
           (m & Qt::ControlModifier ? ui::vbCtrlMask : 0) |
           (m & Qt::AltModifier ? ui::vbAltMask : 0);
}
}  // namespace

// refresh holds a Mirror while place, called from it, holds its own, so the begin and end calls
// nest.
ControlView::Mirror::Mirror() { Renderer::instance().beginMirror(); }
ControlView::Mirror::~Mirror() { Renderer::instance().endMirror(); }

ControlView::ControlView(FormWindow& window, ui::Control& control)
    : window_(window), control_(control) {}

// widget_ is a QPointer: if Qt already deleted the widget together with its parent, data() is null
// and nothing is deleted.
ControlView::~ControlView() { delete widget_.data(); }

void ControlView::init(QWidget* widget, Mouse mouse, bool routeKeys, bool clickOnRelease) {
    widget_ = widget;
    mouse_ = mouse;
    routeKeys_ = routeKeys;
    clickOnRelease_ = clickOnRelease;
    // The control's path names the widget so it can be found by path; detach clears the name
    // again.
    widget->setObjectName(qs(control_.path()));
    watch(widget);
}

void ControlView::watch(QWidget* inner) { inner->installEventFilter(this); }

bool ControlView::mirroring() const { return Renderer::instance().mirroring(); }

void ControlView::input(const std::function<void()>& fn) { Renderer::instance().input(fn); }

void ControlView::detach() {
    detached_ = true;
    if (!widget_) return;
    widget_->hide();
    widget_->setObjectName(QString());  // look-ups by path find the live control's widget only
    // The filter is removed from every descendant, which covers inner widgets watched below the
    // main widget.
    for (QWidget* w : widget_->findChildren<QWidget*>()) w->removeEventFilter(this);
    widget_->removeEventFilter(this);
    QObject::disconnect(widget_, nullptr, this, nullptr);
}

void ControlView::place() {
    if (!widget_ || detached_) return;
    QPoint offset;
    // parentFor gives the container widget and the offset of its child area. Subtracting the
    // offset puts model positions, measured from the container's top, at the right place inside
    // that area.
    QWidget* parent = window_.parentFor(control_, offset);
    Mirror m;
    // Qt hides a widget when it gets a new parent, so visibility is restored from the model right
    // after setParent.
    if (parent && widget_->parentWidget() != parent) {
        widget_->setParent(parent);
        widget_->setVisible(control_.visible());
    }
    // Division truncates and negative sizes clamp to 0. For example, left 1500 and top 300 with
    // offset (0, 20) give x 100 and y 20 - 20 = 0.
    widget_->setGeometry(
        int(control_.left() / kTwips) - offset.x(), int(control_.top() / kTwips) - offset.y(),
        std::max(0, int(control_.width() / kTwips)), std::max(0, int(control_.height() / kTwips)));
}

void ControlView::applyColors() {
    // fore_ and back_ hold the colours last applied; the palette is rebuilt only when one of them
    // changed.
    if (fore_ == control_.foreColor() && back_ == control_.backColor()) return;
    fore_ = control_.foreColor();
    back_ = control_.backColor();
    QPalette pal = widget_->palette();
    const QColor fore = toQColor(fore_), back = toQColor(back_);
    // Setting both Active and Inactive keeps the text colour when the window loses focus; the
    // Disabled group keeps Qt's own colours.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, fore);
        pal.setColor(group, QPalette::Text, fore);
        pal.setColor(group, QPalette::ButtonText, fore);
    }
    // Text fields and lists paint their background with Base, the others with Window/Button.
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Button, back);
    widget_->setPalette(pal);
}

void ControlView::applyCursor() {
    const std::string icon =
        control_.mousePointer() == ui::vbCustom ? control_.mouseIcon() : std::string();
    // The cache holds the path, not the load result, so an icon that failed to load is not tried
    // again until the path changes.
    if (icon == cursorIcon_) return;
    cursorIcon_ = icon;
    const QPixmap picture(qs(icon));
    if (icon.empty() || picture.isNull())
        widget_->unsetCursor();
    else
        widget_->setCursor(QCursor(picture, 0, 0));
}

void ControlView::refresh() {
    if (!widget_ || detached_) return;
    place();
    Mirror m;
    widget_->setVisible(control_.visible());
    widget_->setEnabled(control_.enabled());
    applyColors();
    const QFont font = toQFont(control_);
    // Fonts and tool tips are compared first, so unchanged properties cause no Qt update.
    if (widget_->font() != font) widget_->setFont(font);
    // Move events are tracked only when the control has a handler; mouseEvent also ignores moves
    // without one.
    widget_->setMouseTracking(bool(control_.onMouseMove));
    applyCursor();
    const QString tip = qs(control_.toolTipText());
    if (widget_->toolTip() != tip) widget_->setToolTip(tip);
    // A control with keys or focus accepts focus. TabStop decides whether Tab reaches it
    // (StrongFocus) or only a click does (ClickFocus).
    if (routeKeys_ || control_.canFocus())
        widget_->setFocusPolicy(control_.tabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    else
        widget_->setFocusPolicy(Qt::NoFocus);
    refreshKind();
}

void ControlView::repaintNow() {
    if (widget_ && !detached_ && widget_->isVisible()) widget_->repaint();
}

bool ControlView::eventFilter(QObject* watched, QEvent* event) {
    // After detach, or once Qt has destroyed the widget, every event passes through untouched.
    if (detached_ || !widget_) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            // Accepting ShortcutOverride tells Qt the key belongs to the widget, so no window
            // shortcut fires and the KeyPress follows.
            if (event->type() == QEvent::ShortcutOverride) {
                // Keys the model takes must not trigger shortcuts of the window first.
                if (routeKeys_ && !modelKeys(*static_cast<QKeyEvent*>(event)).empty()) {
                    event->accept();
                    return true;
                }
                return false;
            }
            return keyEvent(static_cast<QKeyEvent*>(event), true);
        case QEvent::KeyRelease:
            return keyEvent(static_cast<QKeyEvent*>(event), false);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return target && mouseEvent(target, static_cast<QMouseEvent*>(event));
        case QEvent::FocusIn: {
            // Focus that comes from window activation or a closing popup, or that arrives while
            // the view itself is mirroring, does not move the model's focus. The event still goes
            // on to the widget.
            auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (!mirroring() && reason != Qt::ActiveWindowFocusReason &&
                reason != Qt::PopupFocusReason && control_.canFocus() &&
                control_.form().activeControl() != &control_)
                input([this] { ui::focus(control_); });
            keyboardFocusIn();
            return false;
        }
        default:
            return false;
    }
}

bool ControlView::keyEvent(QKeyEvent* e, bool press) {
    if (!routeKeys_) return false;
    const std::string keys = modelKeys(*e);
    // Keys the model does not take go on to the widget unchanged.
    if (keys.empty()) return false;
    if (press) {
        ui::Control& c = control_;
        // Only a press types keys, but a release of a routed key is consumed too, so the widget
        // sees neither half.
        input([&c, keys] { ui::typeKeys(c, keys); });
    }
    return true;
}

bool ControlView::mouseEvent(QWidget* target, QMouseEvent* e) {
    const QPoint local = e->position().toPoint();
    // Events from watched inner widgets are mapped into the main widget, so positions are always
    // measured from the control's own origin.
    const QPoint p = target == widget_ ? local : target->mapTo(widget_, local);
    const double x = p.x() * kTwips, y = p.y() * kTwips;
    const int shift = modelShift(e->modifiers());
    ui::Control& c = control_;
    // With Mouse::Model the event is consumed; with Observe it goes on to the widget as well.
    const bool eat = mouse_ == Mouse::Model;
    switch (e->type()) {
        case QEvent::MouseButtonPress: {
            const int button = modelButton(e->button());
            input([&c, x, y, button, shift] {
                // Focus moves first, so the model's MouseDown already sees the control as the
                // active one.
                if (c.canFocus() && c.form().activeControl() != &c) ui::focus(c);
                ui::mouseDown(c, x, y, button, shift);
            });
            return eat;
        }
        case QEvent::MouseButtonDblClick: {
            const int button = modelButton(e->button());
            // Qt delivers a double click in place of the second press, so it still becomes a
            // MouseDown. DblClick is raised here only when the view does not raise it itself.
            const bool dbl = !ownDoubleClick_;
            input([&c, x, y, button, shift, dbl] {
                ui::mouseDown(c, x, y, button, shift);
                if (dbl) c.userDblClick();
            });
            return eat;
        }
        case QEvent::MouseMove: {
            if (!c.onMouseMove) return false;
            const int buttons = modelButtons(e->buttons());
            input([&c, x, y, buttons, shift] { ui::mouseMove(c, x, y, buttons, shift); });
            return eat;
        }
        case QEvent::MouseButtonRelease: {
            const int button = modelButton(e->button());
            // MouseUp is always sent, but Click only follows a left-button release inside the
            // widget when clickOnRelease_ is set.
            const bool inside = widget_->rect().contains(p);
            const bool click = clickOnRelease_ && inside && button == ui::vbLeftButton;
            input([&c, x, y, button, shift, click] {
                ui::mouseUp(c, x, y, button, shift);
                if (click) c.userClick();
            });
            return eat;
        }
        default:
            return false;
    }
}

}  // namespace qtui

namespace qtui {

std::unique_ptr<ControlView> createBasicView(FormWindow& w, ui::Control& c);
std::unique_ptr<ControlView> createTextView(FormWindow& w, ui::Control& c);
std::unique_ptr<ControlView> createListView(FormWindow& w, ui::Control& c);

std::unique_ptr<ControlView> createView(FormWindow& w, ui::Control& c) {
    // The first factory that returns a view wins. createListView's result is returned as it is,
    // nullptr for kinds without a widget.
    if (auto v = createBasicView(w, c)) return v;
    if (auto v = createTextView(w, c)) return v;
    return createListView(w, c);
}

}  // namespace qtui
