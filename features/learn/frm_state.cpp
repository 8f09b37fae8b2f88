/*
 * Runs the status window of a learn-in by button. On load it starts the bar animation and the
 * half-second check of the learn bit, and asks monitoring to report nviLearn and nvoLearnID.
 * Timer2SW adds one to the bar each second up to ten, and Timer1SW sets it back to zero every ten
 * seconds. Either the cleared bit or Abbruch stops the animation and unloads the window.
 */
#include "features/learn/frm_state.h"

#include "editor/main_log.h"
#include "features/learn/learn_writes.h"
#include "features/monitoring/monitor_an.h"
#include "model/catalogue.h"
#include "model/value_text.h"
#include "platform/core/steps.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/network_variable.h"
#include "text/texts.h"

namespace features {
namespace {

constexpr int kBarMax = 10;
// Ten tenths, a poll interval of one second for both learn variables.
constexpr int kLearnPollTenths = 10;

}  // namespace

frmState::frmState(editor::fMain& main, editor::Session& session)
    : ui::Form("frmState"), main_(main), session_(session) {
    setBorderStyle(ui::vbFixedDialog);
    setCaption("Status");
    setWidth(4500);
    setHeight(2400);
    lblTxt.move(240, 240, 3900, 300);
    lblTxt.setCaption("Waiting ...");
    lblTxt.setAlignment(2);
    frameProgress.move(240, 660, 3900, 420);
    ProgressFile.setContainer(frameProgress);
    ProgressFile.move(60, 60, 3780, 300);
    ProgressFile.setMax(kBarMax);
    Abbruch.move(1560, 1260, 1260, 375);
    Abbruch.setCaption("Abbruch");
    Timer1.setInterval(500);
    Timer1.setEnabled(false);

    onLoad = [this] { Form_Load(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer1SW.onTimer = [this] { Timer1SW_Timer(); };
    Timer2SW.onTimer = [this] { Timer2SW_Timer(); };
    Abbruch.onClick = [this] { Abbruch_Click(); };
}

void frmState::Form_Load() {
    centerOnScreen();
    Timer1SW_Timer();  // the counter and the bar from 0
    Timer1SW.setInterval(10000);
    Timer2SW.setInterval(1000);
    Timer1SW.setEnabled(true);
    Timer2SW.setEnabled(true);
    Timer1.setEnabled(true);
    lblTxt.setCaption(text::LearnTexts[text::learn::kPressButton]);
    Abbruch.setVisible(true);
    // Without monitoring the window stays open; the user ends the waiting with Abbruch.
    platform::ignoreStep([this] { monitorLearnVariables(); });
}

void frmState::monitorLearnVariables() {
    startMonitor(main_, session_);
    const auto variables = session_.CurrentDevice->Interface().NetworkVariables();
    const auto& c = session_.catalogue;
    switchOnMonitoring(*variables.Item(c.NviTable[0].NviIndex), kLearnPollTenths,
                       c.NviTable[0].MonitorTag, true);
    const auto& learnId = c.NvoTable[model::kNvoLearnIdRow];
    switchOnMonitoring(*variables.Item(learnId.NvoIndex), kLearnPollTenths, learnId.MonitorTag,
                       false);
}

void frmState::Timer2SW_Timer() {
    // Saturates at kBarMax: from 0 the bar reaches 10 after ten one-second ticks. It stays there
    // until the ten-second Timer1SW resets it.
    counter_ = static_cast<int16_t>(counter_ >= kBarMax ? kBarMax : counter_ + 1);
    ProgressFile.setValue(counter_);
}

void frmState::Timer1SW_Timer() {
    counter_ = 0;
    ProgressFile.setValue(0);
    ProgressFile.setMin(0);
    ProgressFile.setMax(kBarMax);
}

void frmState::Timer1_Timer() {
    const int channel = session_.LearnChannel;
    // Any value of the channel's bit other than "0" keeps the window waiting. Timer1 is stopped
    // before the write so that no further tick starts the completion again while it runs.
    if (model::StateBit(main_.txtNvi[0].text(), false, channel) != "0") return;
    Timer1.setEnabled(false);
    try {
        // Only when the program ID has the learn-ID row is the ID copied, taken from the text that
        // monitoring placed in txtNvo at that row. Other devices get only the recommissioning
        // message. A failure is logged and the window still closes.
        if (model::hasLearnIdRow(session_.CurrentDevice->ProgramId()))
            writeSensorId(main_, session_, channel, main_.txtNvo[model::kNvoLearnIdRow].text());
        else
            ui::msgBox(text::LearnTexts[text::learn::kRecommission], ui::vbOKOnly);
    } catch (const std::exception& e) {
        editor::LogError(main_, e.what() + std::string(" Timer1_Timer(frmState)"));
    }
    stopAnimation();
    unload();
}

// Clears the channel's bit on the device before closing. The monitoring started on load is left
// running.
void frmState::Abbruch_Click() {
    writeLearnBit(main_, session_, false);
    stopAnimation();
    unload();
}

void frmState::stopAnimation() {
    Timer1SW.setEnabled(false);
    Timer2SW.setEnabled(false);
}

}  // namespace features
