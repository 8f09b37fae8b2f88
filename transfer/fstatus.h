#pragma once
// The progress window of a transfer to several devices: a bar and a "d / n" label for the
// devices and for the parameters, the remaining time, and the hint that closing the window
// cancels the transfer. Its unload (the user closes it, or the transfer ends) requests the
// cancel that the transfer honours at its next loop step.

#include <optional>

#include "model/transfer_state.h"
#include "platform/ui/ui.h"

namespace transfer {

class fStatus : public ui::Form {
  public:
    fStatus();

    ui::Label lbl_St_Device{this, "lbl_St_Device"};
    ui::Label Lbl_Devices{this, "Lbl_Devices"};
    ui::ProgressBar Progr_Devices{this, "Progr_Devices"};
    ui::Label lbl_St_Parameter{this, "lbl_St_Parameter"};
    ui::Label Lbl_Parameters{this, "Lbl_Parameters"};
    ui::ProgressBar Progr_Parameter{this, "Progr_Parameter"};
    ui::Label lbl_Zeit{this, "lbl_Zeit"};
    ui::Label lbl_time{this, "lbl_time"};
    ui::Label lblclose{this, "lblclose"};

    // The transfer whose cancel the window requests and whose device count it reads.
    void attachTransfer(model::TransferState& transfer) { transfer_ = &transfer; }

  private:
    void Form_Load();
    void Form_Unload(int& cancel);
    void Lbl_Devices_Change();

    model::TransferState* transfer_ = nullptr;
    // The time of day of the last remaining-time update; none before the first device, whose
    // time would be measured from midnight and mean nothing, so the first value is not shown.
    std::optional<int64_t> lastUpdateSeconds_;
};

// The remaining time after a device: (count + 1 - devicesDone) x elapsed seconds, where
// elapsed is the time of day since the last update in seconds, at least 1.
int64_t remainingSeconds(int selectedCount, int devicesDone, int64_t lastSeconds,
                         int64_t nowSeconds);

}  // namespace transfer
