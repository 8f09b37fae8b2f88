#pragma once
// One run of Apply: the input variables to the opened device, then the parameters to it alone
// or to every selected device (with or without synchronisation), the report of what is left
// over, the buttons and the monitoring. The window's side of a transfer: it reads the fields,
// paints the progress, shows the question, the boxes and the type-change wait, and hands every
// device call to the write rules (transfer/rules), with the recovery box as their policy.

#include <optional>

#include "editor/fmain.h"
#include "editor/session.h"
#include "platform/ui/recovery.h"
#include "transfer/rules/apply_retry.h"
#include "transfer/rules/write_rules.h"

namespace transfer {

class fStatus;

class ApplyRun {
  public:
    ApplyRun(editor::fMain& form, editor::Session& session);

    // The whole procedure of cmdApply_Click.
    void run();

  private:
    // Thrown when a loop honours the cancel request: the run goes straight to its end.
    struct Cancelled {};

    void writeVariables();
    void oneDevicePass();
    void severalDevicesPass();
    void writeChangedRows(const rules::Target& target);
    void synchroniseRows(const rules::Target& target);
    void declined();
    void leftOverCheck();
    void end();

    void honourCancel();
    // The progress window while it is shown: closing it requests the cancel, and the closed
    // window is not touched again.
    fStatus* status() const;
    void header(const std::array<std::string, 3>& lines);
    void store(int row, const rules::RowWrite& w);
    void clearRowMarks(int row);
    bool online() const;
    void logCommand(const std::string& line);
    void logError(const std::string& line);

    editor::fMain& form_;
    editor::Session& session_;
    rules::TransferLog log_;
    ui::Recovery box_;
    rules::ApplyRetry retry_;
    rules::WriteRules rules_;
    bool headerWritten_ = false;
    int variableBeingWritten_ = -1;  // the NviTable row whose write may fail, -1 for none
};

}  // namespace transfer
