/*
 * Connects the main window's two spinner arrays and their repeat timers to one Spinners behaviour,
 * and turns each click or timer tick into one text step of the matching field. A mouse-down
 * records the pressed index and direction in a Held and enables the timer. The timer's ticks
 * repeat that step until mouse-up, or until a drag past the leave limit, disables it. nci_ pairs
 * with UpD_nci and Timer, element_ with UpD_basic_nci and Timer3, so the two groups repeat
 * independently.
 */
#include "editor/spinners.h"

#include <exception>
#include <optional>
#include <string>

#include "editor/behaviour.h"
#include "model/field_rules.h"
#include "platform/core/steps.h"

namespace editor {
namespace {

using model::StepDirection;

// Steps the field by the spinner; a text that is no number changes nothing.
void stepField(ui::TextBox& field, const std::optional<model::Spinner>& spinner,
               StepDirection direction, const std::string& separator) {
    // An index without a spinner rule is left as it is.
    if (!spinner) return;
    if (auto text = model::stepText(field.text(), *spinner, direction, separator))
        field.setText(*text);  // runs the field's Change handling
}

// The pointer leaves a held spinner when it is more than a fifth of the spinner's size beyond it.
constexpr double kLeaveFactor = 1.2;

}  // namespace

void Spinners::connect(fMain& form, Session& session) {
    // The handlers below capture the returned reference b, so b must stay valid for as long as the
    // form can raise these events.
    auto& b = attachBehaviour<Spinners>(form, session);
    using ui::UpDown;
    using Mouse = void (Spinners::*)(int, int, int, double, double);
    // mouse wraps a member pointer with the five-argument mouse signature into a callable for a
    // control event, so each mouse event is wired in one line.
    auto mouse = [&b](Mouse handler) {
        return [&b, handler](int i, int button, int shift, double x, double y) {
            (b.*handler)(i, button, shift, x, y);
        };
    };
    form.UpD_nci.on(&UpDown::onUpClick, [&b](int i) { b.UpD_nci_UpClick(i); });
    form.UpD_nci.on(&UpDown::onDownClick, [&b](int i) { b.UpD_nci_DownClick(i); });
    form.UpD_nci.on(&ui::Control::onMouseDown, mouse(&Spinners::UpD_nci_MouseDown));
    form.UpD_nci.on(&ui::Control::onMouseMove, mouse(&Spinners::UpD_nci_MouseMove));
    form.UpD_nci.on(&ui::Control::onMouseUp, mouse(&Spinners::UpD_nci_MouseUp));
    form.Timer.onTimer = [&b] { b.Timer_Timer(); };
    form.UpD_basic_nci.on(&UpDown::onUpClick, [&b](int i) { b.UpD_basic_nci_UpClick(i); });
    form.UpD_basic_nci.on(&UpDown::onDownClick, [&b](int i) { b.UpD_basic_nci_DownClick(i); });
    form.UpD_basic_nci.on(&ui::Control::onMouseDown, mouse(&Spinners::UpD_basic_nci_MouseDown));
    form.UpD_basic_nci.on(&ui::Control::onMouseMove, mouse(&Spinners::UpD_basic_nci_MouseMove));
    form.UpD_basic_nci.on(&ui::Control::onMouseUp, mouse(&Spinners::UpD_basic_nci_MouseUp));
    form.Timer3.onTimer = [&b] { b.Timer3_Timer(); };
}

// A spinner step, by a click or by the repeat timer, ends silently on any failure.
void Spinners::stepNci(int index, StepDirection direction) {
    // The exception is logged under "UpD_nci step" and swallowed, so a failing step never reaches
    // the window and does not switch off a running repeat timer.
    try {
        stepField(form_.txtnci[index], model::nciSpinner(index), direction,
                  session_.view.environment.DecimalSeparator);
    } catch (const std::exception& e) {
        platform::logSkipped("UpD_nci step", e);
    }
}

void Spinners::stepElement(int index, StepDirection direction) {
    try {
        stepField(form_.txtNcielement[index], model::elementSpinner(index), direction,
                  session_.view.environment.DecimalSeparator);
    } catch (const std::exception& e) {
        platform::logSkipped("UpD_basic_nci step", e);
    }
}

void Spinners::press(Held& held, ui::Timer& timer, const ui::Control& spinner, int index,
                     double y) {
    held.index = index;
    // The press position picks the direction: on a spinner 300 high, y = 100 (above 150) repeats
    // Up and y = 200 repeats Down.
    held.direction = y < spinner.height() / 2.0 ? StepDirection::Up : StepDirection::Down;
    // The timer is enabled only after held is filled, so its first tick already steps the pressed
    // index.
    timer.setEnabled(true);
}

void Spinners::move(ui::Timer& timer, const ui::Control& spinner, int button, double x, double y) {
    // Button 0 means nothing is held, so moving the pointer without a held button never stops the
    // repeat.
    if (button == 0) return;  // only a held button repeats
    // The limit is 1.2 times the size, measured from the spinner's origin: for a width of 240, an
    // x above 288 stops the repeat.
    if (x > kLeaveFactor * spinner.width() || y > kLeaveFactor * spinner.height())
        timer.setEnabled(false);
}

void Spinners::UpD_nci_UpClick(int index) { stepNci(index, StepDirection::Up); }
void Spinners::UpD_nci_DownClick(int index) { stepNci(index, StepDirection::Down); }

void Spinners::UpD_nci_MouseDown(int index, int, int, double, double y) {
    press(nci_, form_.Timer, form_.UpD_nci[index], index, y);
}

void Spinners::UpD_nci_MouseMove(int index, int button, int, double x, double y) {
    move(form_.Timer, form_.UpD_nci[index], button, x, y);
}

// Release only disables the timer; nci_ keeps its index and direction until the next press
// overwrites them.
void Spinners::UpD_nci_MouseUp(int, int, int, double, double) { form_.Timer.setEnabled(false); }

void Spinners::Timer_Timer() {
    // The index stays -1 until the first press, so a tick before any press steps nothing.
    if (nci_.index >= 0) stepNci(nci_.index, nci_.direction);
}

void Spinners::UpD_basic_nci_UpClick(int index) { stepElement(index, StepDirection::Up); }
void Spinners::UpD_basic_nci_DownClick(int index) { stepElement(index, StepDirection::Down); }

void Spinners::UpD_basic_nci_MouseDown(int index, int, int, double, double y) {
    press(element_, form_.Timer3, form_.UpD_basic_nci[index], index, y);
}

void Spinners::UpD_basic_nci_MouseMove(int index, int button, int, double x, double y) {
    move(form_.Timer3, form_.UpD_basic_nci[index], button, x, y);
}

void Spinners::UpD_basic_nci_MouseUp(int, int, int, double, double) {
    form_.Timer3.setEnabled(false);
}

void Spinners::Timer3_Timer() {
    if (element_.index >= 0) stepElement(element_.index, element_.direction);
}

}  // namespace editor
