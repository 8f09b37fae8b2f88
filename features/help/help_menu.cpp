/*
 * Wires the Help menu's three items to one HelpMenu behaviour attached to the main window. The
 * About item shows the single About window modelessly over the main window. Both documents are
 * opened by a path relative to the program's folder, and any failure, including no file chosen
 * yet, becomes a log line.
 */
#include "features/help/help_menu.h"

#include "editor/behaviour.h"
#include "editor/main_log.h"
#include "features/help/fabout.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/shell/open_document.h"
#include "text/about_texts.h"

namespace features {

void HelpMenu::connect(editor::fMain& form, editor::Session& session) {
    auto& b = editor::attachBehaviour<HelpMenu>(form, session);
    form.mnuAbout.onClick = [&b] { b.mnuAbout_Click(); };
    form.mnuBeschreibung.onClick = [&b] { b.mnuBeschreibung_Click(); };
    form.mnuReadme.onClick = [&b] { b.mnuReadme_Click(); };
}

void HelpMenu::mnuAbout_Click() { aboutForm().show(ui::vbModeless, &form_); }

void HelpMenu::mnuBeschreibung_Click() {
    openDocument(session_.view.documentation.DescriptionFile, shell::vbMaximizedFocus);
}

void HelpMenu::mnuReadme_Click() {
    openDocument(session_.view.documentation.ReadmeFile, shell::vbNormalFocus);
}

// The session's file name is converted to native path form and appended to the program folder's
// path text, so the name must be relative to that folder.
void HelpMenu::openDocument(const std::string& file, int windowStyle) {
    try {
        // The names are chosen with the language when a device is opened; before that there is
        // no document to open (the program's folder itself is no document).
        if (file.empty())
            throw platform::Error(platform::errc::kNotFound, "mbx_features",
                                  "No documentation file chosen yet");
        shell::openDocument(shell::programFolder().string() + platform::toNativePath(file),
                            windowStyle);
    } catch (const std::exception&) {
        editor::LogError(form_, std::string(text::helpmenu::kOpenFailedLog));
    }
}

}  // namespace features
