#include "features/connect.h"

#include "features/help/help_menu.h"

namespace features {

void connect(editor::fMain& form, editor::Session& session) { HelpMenu::connect(form, session); }

}  // namespace features
