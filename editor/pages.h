#pragma once
// Building fMain's controls in their designed state, one file per page: the tab control with
// the information box, the row of buttons, the log, the status bar and the menu
// (window_frame.cpp), and the pages built from their row tables (page_general.cpp,
// page_switches.cpp, page_channel.cpp). Called once by fMain's constructor.

namespace editor {

class fMain;

void buildWindowFrame(fMain& form);
void buildGeneralPage(fMain& form);
void buildSwitchesPage(fMain& form);
void buildChannelPage(fMain& form, int channel);

}  // namespace editor
