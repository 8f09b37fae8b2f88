#pragma once
// Painting the change marks: the one observer of the session's change set, which gives a marked
// control red text and an unmarked one the system button-text colour, and enables cmdApply and
// cmdCancel while a row is marked.

#include <memory>

#include "editor/fmain.h"
#include "editor/session.h"
#include "model/change_set.h"
#include "platform/ui/value.h"

namespace editor {

// The text colour of a marked (red) and an unmarked (system button text) control.
inline constexpr ui::OleColor kMarkedColour = ui::vbRed;
inline constexpr ui::OleColor kUnmarkedColour = ui::vbButtonText;
constexpr ui::OleColor markColour(bool marked) { return marked ? kMarkedColour : kUnmarkedColour; }

class ChangeMarks {
  public:
    ChangeMarks(fMain& form, Session& session);
    static void connect(fMain& form, Session& session);

    void paint(const model::Field& field, bool marked);

  private:
    fMain& form_;
    Session& session_;
    // The observer holds this weakly: a window destroyed later than its successor was created
    // must not paint, and the session outlives every window.
    std::shared_ptr<ChangeMarks*> self_ = std::make_shared<ChangeMarks*>(this);
};

// Enables cmdApply and cmdCancel exactly while a property or input row is marked: what every
// edit ends with, also a change made while the window is hidden, which marks nothing.
void showApplyState(fMain& form, const Session& session);

// The control of fMain that a change-set field names; null when the window has no such element.
ui::Control* markedControl(fMain& form, const model::Field& field);

}  // namespace editor
