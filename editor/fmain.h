#pragma once
// fMain, the plug-in's main window: its controls and nothing else. What the window does lives
// in the behaviour classes wired to these controls by connect() (editor/behaviour.h); what it
// shows of the opened device lives in the Session (editor/session.h). The pages are built from
// row tables, one file per page (editor/pages.h).
//
// Control arrays carry the indices the rest of the plug-in relies on: txtnci(r) is CpTable row
// r, txtNvi(n) and txtNvo(n) the rows of the variable tables, cmb_display(i) the selection lists
// (0 to 71 push-button lists, 72 + c device type, 81 + c and 90 + c the types of nvoMultiOut_1
// and nvoMultiOut_2, 99 fan stages, 100 receive LED), lblNc the field labels
// (text/channel_labels.h).

#include <memory>

#include "platform/automation/dispatch.h"
#include "platform/ui/ui.h"

namespace netdb {
class ObjectServer;
}  // namespace netdb

namespace editor {

// The caption of the window in every state but minimized (four trailing blanks).
inline constexpr const char* kMainCaption = "Korvane Controls Ltd    ";

inline constexpr int kCpRows = 98;   // txtnci(0..97)
inline constexpr int kNviRows = 19;  // txtNvi(0..18)
inline constexpr int kNvoRows = 38;  // txtNvo(0..37), 37 is nvoLearnID
inline constexpr int kChannels = 9;
inline constexpr int kTabs = 2 + kChannels;

// Indices of cmb_display: the lists of channel c are the first index of their kind + c.
inline constexpr int kDeviceTypeList = 72;
inline constexpr int kNvType1List = 81;
inline constexpr int kNvType2List = 90;
inline constexpr int kFanStageList = 99;
inline constexpr int kReceiveLedList = 100;
// Indices of txtNcielement besides the push-button elements 0 to 8: the sun-blind setting of row
// r is element r, its rotation r + 8; the long-press times are 16 to 19.
inline constexpr int kRotationElementOffset = 8;
inline constexpr int kFirstLongPressElement = 16;

class fMain : public ui::Form {
  public:
    fMain();
    ~fMain() override;

    // The pages: 0 general settings, 1 switch settings, 2 + c sensor channel c.
    ui::TabStrip tabData{this, "tabData"};
    ui::Frame Frame1{this, "Frame1"};
    ui::Frame Frame5{this, "Frame5"};
    ui::Frame Frame3{this, "Frame3"};
    ui::Frame FrmSunblind{this, "FrmSunblind"};
    ui::Frame Framelongpresstime{this, "Framelongpresstime"};
    ui::Frame Frame2{this, "Frame2"};
    ui::ControlArray<ui::Frame> frm_sensor{this, "frm_sensor"};
    ui::ControlArray<ui::Frame> frm_temp{this, "frm_temp"};
    ui::ControlArray<ui::Frame> frm_button{this, "frm_button"};
    ui::ControlArray<ui::Frame> frm_nv{this, "frm_nv"};

    // Value fields, spinners and selection lists of the pages.
    ui::ControlArray<ui::TextBox> txtnci{this, "txtnci"};
    ui::ControlArray<ui::UpDown> UpD_nci{this, "UpD_nci"};
    ui::ControlArray<ui::TextBox> txtNcielement{this, "txtNcielement"};
    ui::ControlArray<ui::UpDown> UpD_basic_nci{this, "UpD_basic_nci"};
    ui::ControlArray<ui::ComboBox> cmb_basic_nci{this, "cmb_basic_nci"};
    ui::ControlArray<ui::ComboBox> cmb_display{this, "cmb_display"};
    ui::ControlArray<ui::TextBox> txtNvi{this, "txtNvi"};
    ui::ControlArray<ui::TextBox> txtNvo{this, "txtNvo"};
    ui::ControlArray<ui::Label> lblNc{this, "lblNc"};
    ui::ControlArray<ui::Label> lbl_sensorID{this, "lbl_sensorID"};
    ui::ControlArray<ui::CommandButton> bt_learn{this, "bt_learn"};
    ui::ControlArray<ui::Label> lbl_alarm{this, "lbl_alarm"};
    ui::ControlArray<ui::Image> pic_ok{this, "pic_ok"};
    ui::ControlArray<ui::Image> pic_alarm{this, "pic_alarm"};
    // The push-button rocker on the switch settings page and its four button captions.
    ui::ControlArray<ui::PictureBox> picRocker{this, "picRocker"};
    ui::ControlArray<ui::Label> linRocker{this, "linRocker"};
    ui::ControlArray<ui::Label> lbl_desc{this, "lbl_desc"};

    // The information box for help texts.
    ui::Label Lbl_Info{this, "Lbl_Info"};
    ui::RichTextBox RTHinweis{this, "RTHinweis"};

    // The row under the pages: monitoring, poll interval, device selection, cancel, apply.
    ui::Label lbl_Monitoring{this, "lbl_Monitoring"};
    ui::CheckBox chkMonitor{this, "chkMonitor"};
    ui::Label lblPolling{this, "lblPolling"};
    ui::TextBox txtPoll{this, "txtPoll"};
    ui::CommandButton cmd_Poll_ok{this, "cmd_Poll_ok"};
    ui::CommandButton cmdGerAuswahl{this, "cmdGerAuswahl"};
    ui::CommandButton cmdCancel{this, "cmdCancel"};
    ui::CommandButton cmdApply{this, "cmdApply"};

    // The log control of the device controls library, created by its identifier with the
    // window and called by member name only ("LogCommand", "LogError", "Clear", "SaveLog",
    // "SaveAsLog"); null when the library could not be created (the failure is logged).
    automation::ObjectPtr ArvLog;

    ui::StatusBar PlugInStatus{this, "PlugInStatus"};

    ui::Menu mnuOptionen{this, "mnuOptionen"};
    ui::Menu mnuClearLog{this, "mnuClearLog"};
    ui::Menu mnuSaveLog{this, "mnuSaveLog"};
    ui::Menu mnuSaveLogAs{this, "mnuSaveLogAs"};
    ui::Menu mnuDummy{this, "mnuDummy"};
    ui::Menu mnuParameter_laden{this, "mnuParameter_laden"};
    ui::Menu mnuParameter_speichern{this, "mnuParameter_speichern"};
    ui::Menu mnuDummy3{this, "mnuDummy3"};
    ui::Menu mnuDrucken{this, "mnuDrucken"};
    ui::Menu mnuDummy4{this, "mnuDummy4"};
    ui::Menu mnuExit{this, "mnuExit"};
    ui::Menu mnuHilfe{this, "mnuHilfe"};
    ui::Menu mnuAbout{this, "mnuAbout"};
    ui::Menu mnuBeschreibung{this, "mnuBeschreibung"};
    ui::Menu mnuReadme{this, "mnuReadme"};

    // Parameter files and the spinners' auto-repeat.
    ui::CommonDialog CommonDialog1{this, "CommonDialog1"};
    ui::CommonDialog CommonDialog2{this, "CommonDialog2"};
    ui::Timer Timer{this, "Timer"};
    ui::Timer Timer3{this, "Timer3"};

    // The network database service control. Using it loads the window, as using any control
    // does.
    netdb::ObjectServer& wcxOS();
    std::shared_ptr<netdb::ObjectServer> wcxOSShared();

  private:
    std::shared_ptr<netdb::ObjectServer> wcxOS_;
};

}  // namespace editor
