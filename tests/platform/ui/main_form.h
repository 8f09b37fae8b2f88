#pragma once
// A small main window for the inspection and script tests: control arrays, a list, tab pages
// with a frame on page 1, a menu, a spinner, a tree with check boxes and a report list. Its
// handlers count or log what the user's input ran.

#include <string>
#include <vector>

#include "platform/ui/ui.h"

struct MainForm : ui::Form {
    MainForm() : ui::Form("fMain") {
        txtnci.loadRange(0, 5);
        cmb_display.load(99);
        for (const char* s : {"Auto,0,1", "Auto,0,1,2", "0,1"}) cmb_display[99].addItem(s);
        tabData.addTab("General settings");
        tabData.addTab("Switch settings");
        Frame3.setContainer(tabData, 1);
        lbl_desc.setContainer(Frame3);
        mnuClearLog.setParentMenu(mnuOptionen);
        mnuClearLog.onClick = [this] { log.push_back("menu"); };
        txtnci.on(&ui::TextBox::onChange, [this](int index) { changes.push_back(index); });
        cmdApply.onClick = [this] { log.push_back("click"); };
        cmdApply.onDblClick = [this] { log.push_back("dblclick"); };
        UpD_nci.load(9);
        UpD_nci[9].setWidth(240);
        UpD_nci[9].setHeight(300);
        UpD_nci[9].onUpClick = [this] { log.push_back("up"); };
        UpD_nci[9].onDownClick = [this] { log.push_back("down"); };
        UpD_nci[9].onMouseUp = [this](int, int, double x, double y) {
            log.push_back("release " + std::to_string(int(x)) + " " + std::to_string(int(y)));
        };
        tvwDevices.setCheckboxes(true);
        tvwDevices.addNode("", "Floor 1/MBX 1", "MBX 1");
        tvwDevices.onNodeCheck = [this](int node) {
            log.push_back(std::string(tvwDevices.node(node).checked ? "checked " : "unchecked ") +
                          tvwDevices.node(node).key);
        };
        lvwLog.addItem("first");
        lvwLog.addItem("second");
        onQueryUnload = [this](int& cancel, int mode) {
            log.push_back("QueryUnload" + std::to_string(mode));
            cancel = refuse;
        };
    }
    ui::ControlArray<ui::TextBox> txtnci{this, "txtnci"};
    ui::ControlArray<ui::ComboBox> cmb_display{this, "cmb_display"};
    ui::ControlArray<ui::UpDown> UpD_nci{this, "UpD_nci"};
    ui::TabStrip tabData{this, "tabData"};
    ui::Frame Frame3{this, "Frame3"};
    ui::Label lbl_desc{this, "lbl_desc"};
    ui::CommandButton cmdApply{this, "cmdApply"};
    ui::TreeView tvwDevices{this, "tvwDevices"};
    ui::ListView lvwLog{this, "lvwLog"};
    ui::Menu mnuOptionen{this, "mnuOptionen"};
    ui::Menu mnuClearLog{this, "mnuClearLog"};
    std::vector<int> changes;      // indices of the txtnci elements whose Change ran
    std::vector<std::string> log;  // the other events, in order
    int refuse = 0;                // QueryUnload's cancel
};
