#pragma once
// The File menu's parameter files: save the opened device's property values into a parameter
// file, and load such a file into the editor fields, where its values show as pending changes
// (loading never writes to the device). The format lives in par_format.h.
//
// Cancelling a dialog ends a command without a word. A file that cannot be written or read, or
// a device value that cannot be fetched, leaves a line naming the file in the window's log; a
// file that is not a parameter file is refused whole, with a message.

#include <string>

#include "editor/fmain.h"
#include "editor/session.h"
#include "model/par_format.h"

namespace features {

class ParameterFiles {
  public:
    ParameterFiles(editor::fMain& form, editor::Session& session)
        : form_(form), session_(session) {}
    static void connect(editor::fMain& form, editor::Session& session);

    void mnuParameter_speichern_Click();
    void mnuParameter_laden_Click();

  private:
    // The file the dialog chose; empty when it was cancelled or nothing was chosen.
    std::string chooseFile(bool save);
    parfile::Values savedValues() const;
    void load(const std::string& path, const parfile::Values& values);
    bool anyBound(int row) const;
    std::string refusalLine(int row) const;

    editor::fMain& form_;
    editor::Session& session_;
};

}  // namespace features
