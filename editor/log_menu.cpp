/*
 * Connects the three log items of the File menu to callLog, each forwarding a fixed member name of
 * the log control; without that control the call is only noted in the program's log.
 */
#include "editor/log_menu.h"

#include "editor/behaviour.h"
#include "editor/main_log.h"

namespace editor {

void LogMenu::connect(fMain& form, Session& session) {
    auto& b = attachBehaviour<LogMenu>(form, session);
    form.mnuClearLog.onClick = [&b] { b.mnuClearLog_Click(); };
    form.mnuSaveLog.onClick = [&b] { b.mnuSaveLog_Click(); };
    form.mnuSaveLogAs.onClick = [&b] { b.mnuSaveLogAs_Click(); };
}

void LogMenu::mnuClearLog_Click() { callLog(form_, "Clear"); }
void LogMenu::mnuSaveLog_Click() { callLog(form_, "SaveLog"); }
void LogMenu::mnuSaveLogAs_Click() { callLog(form_, "SaveAsLog"); }

}  // namespace editor
