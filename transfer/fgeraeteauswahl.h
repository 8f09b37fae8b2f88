#pragma once
// The device selection: every application device of the opened device's template in a tree
// with check boxes, one root per subsystem (in the order their first device is met) and one
// child per device, keyed by its name and position ("Pump(3)"), tagged with the position. A
// ticked node is red, an unticked one black; the opened device stays ticked. Done stores the
// ticked devices in the session's selection and hides the window, which keeps its tree and
// marks until it is unloaded (opening another device unloads it).

#include <string>

#include "editor/fmain.h"
#include "editor/session.h"
#include "platform/ui/ui.h"

namespace transfer {

class fGeräteauswahl : public ui::Form {
  public:
    fGeräteauswahl();

    ui::TreeView TreeView1{this, "TreeView1"};
    ui::CheckBox chksynchronisiern{this, "chksynchronisiern"};
    ui::CommandButton cmdreset{this, "cmdreset"};
    ui::CommandButton cmdFertig{this, "cmdFertig"};

    // The window and session the selection belongs to; set when the instance is created.
    void bind(editor::fMain& main, editor::Session& session);

    void Gerätefinden();
    void KnotenReset();

  private:
    void Form_Load();
    void TreeView1_NodeCheck(int node);
    void TreeView1_NodeClick(int node);
    void TreeView1_MouseUp();
    void cmdreset_Click();
    void cmdFertig_Click();
    void tickCurrentDevice();
    void paint(const std::string& key, bool checked);

    editor::fMain* main_ = nullptr;
    editor::Session* session_ = nullptr;
    // Where the opened device's node is: its subsystem's root and its position among the
    // root's children (1-based); 0 while unknown.
    int currentRoot_ = 0;
    int currentPosition_ = 0;
};

}  // namespace transfer
