/*
 * Forwards log lines and argument-less calls to the ArvLog control by member name. When the
 * control is null, a single line under "mbx_editor" naming the member, and the text if there is
 * one, goes to the program's log instead.
 */
#include "editor/main_log.h"

#include "platform/core/log.h"

namespace editor {
namespace {

void missing(std::string_view what) {
    platform::logLine("mbx_editor", std::string("no log control for ") + std::string(what));
}

// Without a control, LogError(form, "x") writes: no log control for LogError "x".
void putLog(fMain& form, const char* member, const std::string& text) {
    if (form.ArvLog)
        form.ArvLog->put(member, text);
    else
        missing(std::string(member) + " \"" + text + "\"");
}

}  // namespace

void LogError(fMain& form, const std::string& text) { putLog(form, "LogError", text); }
void LogCommand(fMain& form, const std::string& text) { putLog(form, "LogCommand", text); }

void callLog(fMain& form, std::string_view method) {
    if (form.ArvLog)
        form.ArvLog->call(method);
    else
        missing(method);
}

}  // namespace editor
