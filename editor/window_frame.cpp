// The parts of fMain around its pages: the tab control and the information box at the top, the
// row of monitoring and transfer controls under the pages, the hosted log, the status bar, the
// menu, the file dialogs and the spinner timers.

#include "editor/page_layout.h"
#include "editor/pages.h"
#include "platform/automation/activation.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

namespace editor {
namespace {

// The window's inner area is 19080 x 9900 twips (1272 x 660 pixels).
constexpr int kWidth = 19200;
constexpr int kHeight = 10350;
constexpr int kMargin = 120;
constexpr int kTabWidth = 14400;
constexpr int kTabHeight = 7080;
constexpr int kTabTop = 60;
constexpr int kInfoLeft = kMargin + kTabWidth + 180;
constexpr int kInfoWidth = kWidth - 120 - kInfoLeft - kMargin;
constexpr int kRowTop = kTabTop + kTabHeight + 90;  // the row under the pages
constexpr int kLogTop = kRowTop + 870;
constexpr int kStatusHeight = 345;
constexpr int kStatusTop = kHeight - 450 - kStatusHeight;
constexpr int kLogHeight = kStatusTop - 60 - kLogTop;

void buildRowUnderPages(fMain& form) {
    using layout::kFieldHeight;
    using layout::kLabelDrop;
    using layout::kLabelHeight;
    form.lbl_Monitoring.move(kMargin, kRowTop + kLabelDrop, 2100, kLabelHeight);
    form.lbl_Monitoring.setCaption("Monitoring:");
    form.chkMonitor.move(kMargin + 2160, kRowTop, 300, kFieldHeight);
    const int pollTop = kRowTop + layout::kRowPitch;
    form.lblPolling.move(kMargin, pollTop + kLabelDrop, 2100, kLabelHeight);
    form.txtPoll.move(kMargin + 2160, pollTop, 720, kFieldHeight);
    form.txtPoll.setText("5");
    form.cmd_Poll_ok.move(kMargin + 2940, pollTop, 720, kFieldHeight);
    form.cmd_Poll_ok.setVisible(false);  // shown once the interval was changed

    // Device selection, cancel and apply, left to right, ending under the pages' right edge.
    constexpr int kButtonWidth = 2160, kButtonHeight = 465, kGap = 150;
    const int top = kRowTop + 150;
    int left = kMargin + kTabWidth - 3 * kButtonWidth - 2 * kGap;
    for (ui::CommandButton* b : {&form.cmdGerAuswahl, &form.cmdCancel, &form.cmdApply}) {
        b->move(left, top, kButtonWidth, kButtonHeight);
        left += kButtonWidth + kGap;
    }
    // Enabled while a field is marked.
    form.cmdApply.setEnabled(false);
    form.cmdCancel.setEnabled(false);
}

void buildLog(fMain& form) {
    try {
        form.ArvLog = automation::createObject("WcxDevCtrs.ArvLog");
        form.ArvLog->put("Container", form.name());
        form.ArvLog->put("Left", kMargin);
        form.ArvLog->put("Top", kLogTop);
        form.ArvLog->put("Width", kWidth - 120 - 2 * kMargin);
        form.ArvLog->put("Height", kLogHeight);
        form.ArvLog->put("Visible", true);
    } catch (const std::exception& e) {
        form.ArvLog.reset();
        platform::logLine("mbx_editor",
                          std::string("The log control WcxDevCtrs.ArvLog is missing: ") + e.what());
    }
}

void buildStatusBar(fMain& form) {
    form.PlugInStatus.move(0, kStatusTop, kWidth - 120, kStatusHeight);
    // Device name, device type, unique node ID, state and monitoring; the first four captions
    // come with the designed captions.
    constexpr int kPanelWidths[] = {5400, 3600, 3600, 3000, 3000};
    for (int width : kPanelWidths) form.PlugInStatus.addPanel({}, {}, width);
    form.PlugInStatus.setPanelText(5, "Monitor");
}

void buildMenu(fMain& form) {
    for (ui::Menu* item : {&form.mnuClearLog, &form.mnuSaveLog, &form.mnuSaveLogAs, &form.mnuDummy,
                           &form.mnuParameter_laden, &form.mnuParameter_speichern, &form.mnuDummy3,
                           &form.mnuDrucken, &form.mnuDummy4, &form.mnuExit})
        item->setParentMenu(form.mnuOptionen);
    for (ui::Menu* item : {&form.mnuAbout, &form.mnuBeschreibung, &form.mnuReadme})
        item->setParentMenu(form.mnuHilfe);
    for (ui::Menu* separator : {&form.mnuDummy, &form.mnuDummy3, &form.mnuDummy4})
        separator->setCaption("-");
}

}  // namespace

void buildWindowFrame(fMain& form) {
    form.setWidth(kWidth);
    form.setHeight(kHeight);
    form.tabData.move(kMargin, kTabTop, kTabWidth, kTabHeight);
    for (int t = 0; t < kTabs; ++t) form.tabData.addTab({});
    form.tabData.setTab(0);
    form.Lbl_Info.move(kInfoLeft, kTabTop + 60, kInfoWidth, layout::kLabelHeight);
    form.Lbl_Info.setCaption("Information:");
    form.RTHinweis.move(kInfoLeft, kTabTop + 360, kInfoWidth, kTabHeight - 360);
    form.RTHinweis.setLocked(true);

    buildGeneralPage(form);
    buildSwitchesPage(form);
    for (int c = 0; c < kChannels; ++c) buildChannelPage(form, c);

    buildRowUnderPages(form);
    buildLog(form);
    buildStatusBar(form);
    buildMenu(form);

    // Captions are drawn on the frame or page behind them; only the rocker's lines are solid.
    for (ui::Control* c : form.controls())
        if (auto* l = dynamic_cast<ui::Label*>(c); l && l->name() != "linRocker")
            l->setBackStyle(0);

    // The spinners' auto-repeat: 250 ms, started while a spinner button is held.
    for (ui::Timer* t : {&form.Timer, &form.Timer3}) {
        t->setInterval(250);
        t->setEnabled(false);
    }
}

}  // namespace editor
