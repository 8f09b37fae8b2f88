/*
 * Runs a status bar control with five panels, showing a device's name, its state, a monitor flag,
 * the selected block and that block's status, with two images laid over the monitor and status
 * panels. A device given through TheAppDevice fills a pop-up menu with its block names.
 * UpdateObjectStatus reads the selected block's status and alarm. Timer1 fires every kPollMs and,
 * only while monitoring is on, repeats that read and re-reads the device's state code. Panel
 * clicks pop up the block menu, or an actions menu that opens status or alarm viewers modally.
 * Like ArvLog, setContainer rebuilds all parts on a new host and replays the stored state through
 * the setters.
 */
#include "devctrls/arv_sts_bar.h"

#include <exception>

#include "devctrls/library_texts.h"
#include "devctrls/netdb_device.h"
#include "platform/core/log.h"
#include "platform/netdb/service_objects.h"
#include "platform/ui/recovery.h"
#include "platform/ui/services.h"

namespace devctrls {

namespace {
// UpdateObjectStatus reads block status only when the stored DeviceState equals this text exactly;
// with any other state the Status panel keeps what it showed.
constexpr const char* kOnline = "Cnfg Online";
// The timer interval while polling; the code sets 0 wherever it stops polling.
constexpr int kPollMs = 5000;
// Side of the square images placed over panels, in the bar's own coordinates.
constexpr int kPicture = 180;
struct PanelLayout {
    const char* key;
    int width;
};
// Code looks panels up by these keys. The widths add up to 2400 + 1500 + 500 + 2000 + 2000 = 8400,
// the bar's starting width.
constexpr PanelLayout kPanels[] = {{"Device", 2400},
                                   {"State", 1500},
                                   {"MonitorEnabled", 500},
                                   {"UnifexObject", 2000},
                                   {"Status", 2000}};
}  // namespace

// Any code not listed reads as "?", the same text Timer1_Timer shows when reading the code fails.
std::string stateCodeText(int code) {
    switch (code) {
        case 2:
            return "Uncnfg";
        case 3:
            return "App'less";
        case 4:
            return "Online";
        case 6:
            return "Offline";
        case 12:
            return "Soft Offline";
        case 140:
            return "CnfgBypass";
        default:
            return "?";
    }
}

// Children are only created here; build sets their containers, captions and handlers, so each
// rebuild from setContainer configures a fresh set the same way.
struct ArvStsBar::Parts {
    Parts(ui::Form& host, const std::string& name)
        : box(&host, name),
          stsBar(&host, "stsBar"),
          imgMonitor(&host, "imgMonitor"),
          imgStatus(&host, "imgStatus"),
          imglst(&host, "imglst"),
          Timer1(&host, "Timer1"),
          mnuObject(&host, "mnuObject"),
          smnuObjects(&host, "smnuObjects"),
          mnuView(&host, "mnuView"),
          smnuView(&host, "smnuView") {}
    ui::PictureBox box;
    ui::StatusBar stsBar;
    ui::Image imgMonitor, imgStatus;
    ui::ImageList imglst;
    ui::Timer Timer1;
    ui::Menu mnuObject;
    ui::ControlArray<ui::Menu> smnuObjects;
    ui::Menu mnuView;
    ui::ControlArray<ui::Menu> smnuView;
};

ArvStsBar::ArvStsBar() { build(makeSurface("ArvStsBar"), "ArvStsBar1"); }

ArvStsBar::ArvStsBar(ui::Form& host, const std::string& name) { build(host, name); }

ArvStsBar::~ArvStsBar() {
    // The viewers go before the parts of the host they were opened from.
    status_.reset();
    alarms_.reset();
}

void ArvStsBar::build(ui::Form& host, const std::string& name) {
    parts_ = std::make_unique<Parts>(host, name);
    Parts& p = *parts_;
    p.box.setBorderStyle(0);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&p.stsBar, &p.imgMonitor,
                                                              &p.imgStatus, &p.imglst, &p.Timer1})
        c->setContainer(p.box);
    // Panels start empty; the setters fill in their text.
    for (const PanelLayout& panel : kPanels) p.stsBar.addPanel(panel.key, "", panel.width);
    p.imglst.add("MonitorEnabled", "devctrls:monitor");
    p.imglst.add("InNormal", "devctrls:normal");
    p.imglst.add("InException", "devctrls:exception");
    // The timer starts stopped; only setMonitorEnabled and showDevice start it.
    p.Timer1.setInterval(0);
    p.Timer1.onTimer = [this] { Timer1_Timer(); };
    p.stsBar.onPanelClick = [this](int panel) { stsBar_PanelClick(panel); };

    // Pop-up menus: hidden at the top, shown only where a panel pops them up.
    p.mnuObject.setCaption("Objects");
    p.mnuObject.setVisible(false);
    p.smnuObjects.on(&ui::Menu::onClick, [this](int index) { smnuObjects_Click(index); });
    // Item 0 of the objects array is loaded here and never unloaded; showDevice reuses it for the
    // first block name and loads the rest.
    p.smnuObjects.load(0).setParentMenu(p.mnuObject);
    p.mnuView.setCaption("Actions");
    p.mnuView.setVisible(false);
    p.smnuView.on(&ui::Menu::onClick, [this](int index) { smnuView_Click(index); });
    p.smnuView.load(0).setCaption("Status");
    p.smnuView.load(1).setCaption("Alarm");
    for (int i : {0, 1}) p.smnuView[i].setParentMenu(p.mnuView);

    p.box.move(0, 0, 8400, 375);
    p.stsBar.move(0, 0, 8400, 375);
    // Places the images over their panels now that the bar has its size.
    layout();
}

ui::PictureBox& ArvStsBar::box() const { return parts_->box; }
ui::StatusBar& ArvStsBar::stsBar() const { return parts_->stsBar; }
ui::Image& ArvStsBar::imgMonitor() const { return parts_->imgMonitor; }
ui::Image& ArvStsBar::imgStatus() const { return parts_->imgStatus; }
ui::Timer& ArvStsBar::timer() const { return parts_->Timer1; }
ui::Menu& ArvStsBar::mnuObject() const { return parts_->mnuObject; }
ui::ControlArray<ui::Menu>& ArvStsBar::smnuObjects() const { return parts_->smnuObjects; }
ui::Menu& ArvStsBar::mnuView() const { return parts_->mnuView; }
ui::ControlArray<ui::Menu>& ArvStsBar::smnuView() const { return parts_->smnuView; }

// The requested height is ignored, and the box always takes the status bar's own height. The
// images are placed again because the panel positions shift with the width.
void ArvStsBar::move(int left, int top, int width, int height) {
    // The height follows the status bar.
    box().move(left, top, width, stsBar().height());
    (void)height;
    stsBar().move(0, 0, width, stsBar().height());
    layout();
}

void ArvStsBar::layout() {
    ui::StatusBar& bar = stsBar();
    auto place = [&](ui::Image& img, const char* key) {
        // Each image sits 40 in from its panel's left edge and 60 below the bar's top. With the
        // starting widths, the MonitorEnabled panel begins 2400 + 1500 = 3900 into the bar.
        img.move(bar.left() + bar.panel(key).left + 40, bar.top() + 60, kPicture, kPicture);
    };
    place(imgMonitor(), "MonitorEnabled");
    place(imgStatus(), "Status");
}

void ArvStsBar::setContainer(ui::Form& host) {
    if (&host == &hostForm()) return;
    // The parts are built anew on the host and the state is set again.
    status_.reset();
    alarms_.reset();
    std::unique_ptr<Parts> old = std::move(parts_);
    build(host, old->box.name());
    move(old->box.left(), old->box.top(), old->box.width(), old->box.height());
    box().setVisible(old->box.visible());
    old.reset();
    dropSurface();
    // deviceState_ is copied, cleared and set again, so the new State panel gets the stored text
    // through the setter.
    std::string state = deviceState_;
    deviceState_.clear();
    setDeviceState(state);
    setCommandObjectName(commandObjectName_);
    // showDevice refills the block menu and reads the status again, which can restart the timer.
    if (device_) showDevice(device_);
    // Monitoring is set last, so its check finds the objectStatus_ kept from before the move.
    setMonitorEnabled(monitorEnabled_);
}

void ArvStsBar::setMonitorEnabled(bool on) {
    monitorEnabled_ = on;
    if (on) {
        imgMonitor().setPicture("imglst:MonitorEnabled");
        stsBar().setPanelText("MonitorEnabled", "M");
        // Polling starts only once a block status object exists; until then showDevice is the one
        // that starts it.
        if (objectStatus_) timer().setInterval(kPollMs);
    } else {
        imgMonitor().setPicture("");
        stsBar().setPanelText("MonitorEnabled", "");
        timer().setInterval(0);
    }
}

void ArvStsBar::setDeviceState(const std::string& state) {
    deviceState_ = state;
    stsBar().setPanelText("State", state);
}

void ArvStsBar::setCommandObjectName(const std::string& name) {
    commandObjectName_ = name;
    stsBar().setPanelText("Device", name);
}

void ArvStsBar::setTheAppDevice(std::shared_ptr<StatusBarDevice> device) {
    // The stored automation object is dropped, because this device is given directly and not
    // derived from such an object.
    deviceObject_.reset();
    showDevice(std::move(device));
}

void ArvStsBar::showDevice(std::shared_ptr<StatusBarDevice> device) {
    device_ = std::move(device);
    // A null device clears device_, so polling skips the state read; the old panels and menu items
    // stay as they were.
    if (!device_) return;
    ui::StatusBar& bar = stsBar();
    int devicePanel = bar.panelIndex("Device");
    bar.setPanelText(devicePanel, device_->name());
    // The Device panel now shows the device's name, and the command object name moves to its
    // tooltip.
    bar.setPanelToolTipText(devicePanel, commandObjectName_);
    objectList_ = device_->blockNames();
    hasObjectList_ = true;
    // Items of an earlier device go; item 0 always exists.
    for (int i : smnuObjects().indices())
        if (i > 0) smnuObjects().unload(i);
    // A device without blocks leaves item 0 with its old caption and the UnifexObject panel
    // unchanged.
    if (objectList_.empty()) return;
    smnuObjects()[0].setCaption(objectList_[0]);
    // The first block is selected by default; UpdateObjectStatus reads whichever block this panel
    // names.
    bar.setPanelText("UnifexObject", objectList_[0]);
    for (size_t i = 1; i < objectList_.size(); ++i) {
        ui::Menu& item = smnuObjects().load(static_cast<int>(i));
        item.setParentMenu(mnuObject());
        item.setCaption(objectList_[i]);
    }
    // Polling starts unless the read failed. The read also returns true when the state is not
    // online or there are no blocks, so polling starts in those cases too.
    if (UpdateObjectStatus()) timer().setInterval(kPollMs);
}

void ArvStsBar::setTheAppDeviceObject(automation::ObjectPtr device) {
    std::shared_ptr<StatusBarDevice> statusBarDevice;
    if (device) {
        // Only a device object of the network database service is accepted. Anything else throws
        // before any state changes, and a null object clears the device.
        auto db = std::dynamic_pointer_cast<netdb::DeviceObject>(device);
        if (!db)
            throw platform::Error(automation::errc::kTypeMismatch, kProgId,
                                  "Type mismatch: TheAppDevice takes a device object of the "
                                  "network database service");
        statusBarDevice = statusBarDeviceOf(db->device());
    }
    showDevice(std::move(statusBarDevice));
    deviceObject_ = std::move(device);
}

// Returns false only when reading failed and a message has been shown; showDevice uses the result
// to decide whether to poll.
bool ArvStsBar::UpdateObjectStatus() {
    try {
        if (objectList_.empty() || deviceState_ != kOnline) return true;
        ui::StatusBar& bar = stsBar();
        std::string block = bar.panel("UnifexObject").text;
        // objectStatus_ is replaced by the status of the block the panel currently names, which is
        // how a menu choice changes the block that is read.
        objectStatus_ = device_->blockStatus(block);
        StatusFlags status = objectStatus_->read();
        ui::Menu& alarmItem = smnuView()[1];
        if (status.inException) {
            imgStatus().setPicture("imglst:InException");
            bar.setPanelText("Status", "    " + libraryText(kTextInException));
            // Without an alarm only the menu item is disabled; the alarm object stays as it was.
            if (status.alarmPresent) objectAlarm_ = device_->blockAlarm(block);
            alarmItem.setEnabled(status.alarmPresent);
        } else {
            imgStatus().setPicture("imglst:InNormal");
            bar.setPanelText("Status", "    " + libraryText(kTextNormal));
            // In the normal case the alarm object is dropped, so the Alarm action cannot open an
            // alarm left from an earlier read.
            objectAlarm_ = nullptr;
            alarmItem.setEnabled(false);
        }
        return true;
    } catch (const std::exception& e) {
        ui::msgBox(ui::asError(e).description, ui::vbCritical, "Status Bar Unifex Status");
        return false;
    }
}

void ArvStsBar::Timer1_Timer() {
    if (!monitorEnabled_) return;
    // Each step on its own: a failure of one does not keep the next from running.
    try {
        UpdateObjectStatus();
    } catch (const std::exception& e) {
        platform::logLine("WcxDevCtrs", std::string("ArvStsBar status poll: ") + e.what());
    }
    if (!device_) return;
    // A failed state read shows "?", the same as an unknown code.
    std::string text = "?";
    try {
        text = stateCodeText(device_->stateCode());
    } catch (const std::exception& e) {
        platform::logLine("WcxDevCtrs", std::string("ArvStsBar state poll: ") + e.what());
    }
    // Only the panel changes here; deviceState_ keeps the value set through DeviceState, so that
    // value alone decides whether block status is read.
    stsBar().setPanelText("State", text);
}

void ArvStsBar::stsBar_PanelClick(int panel) {
    ui::Form& host = hostForm();
    const ui::Panel& p = stsBar().panel(panel);
    // Stored for openViewer, which places viewers at the clicked panel's left and against the
    // host's bottom edge.
    popupLeft_ = host.left() + p.left;
    popupBottom_ = host.top() + host.height();
    double x = stsBar().left() + p.left, y = stsBar().top();
    if (p.key == "Device") {
        if (!commandObjectName_.empty())
            ui::msgBox(commandObjectName_, ui::vbInformation, "Device Name");
    } else if (p.key == "UnifexObject") {
        if (hasObjectList_ && !objectList_.empty()) host.popupMenu(mnuObject(), x, y);
    } else if (p.key == "Status") {
        if (objectStatus_) host.popupMenu(mnuView(), x, y);
    }
}

void ArvStsBar::smnuObjects_Click(int index) {
    // Choosing a block switches the panel to it and reads that block's status at once.
    stsBar().setPanelText("UnifexObject", smnuObjects()[index].caption());
    UpdateObjectStatus();
}

template <class Viewer, class Source>
void ArvStsBar::openViewer(ui::FormInstance<Viewer>& viewer,
                           bool (Viewer::*parse)(std::shared_ptr<Source>),
                           std::shared_ptr<Source> object, const std::string& caption) {
    // The viewer is loaded and given the object through its parse method, then shown modally over
    // the host with the selected block in its caption.
    Viewer& form = viewer.get();
    form.load();
    if (!(form.*parse)(std::move(object))) {
        // A viewer that cannot show its object is closed, which stops its refresh.
        form.unload();
        return;
    }
    // Subtracting the form's height puts the viewer's bottom at the host's bottom edge.
    form.move(popupLeft_, popupBottom_ - form.height());
    form.setCaption(caption + " [" + stsBar().panel("UnifexObject").text + "]");
    form.show(ui::vbModal, &hostForm());
}

void ArvStsBar::smnuView_Click(int index) {
    // The Status action passes objectStatus_ as it is, while the Alarm action does nothing without
    // an alarm object.
    if (index == 0)
        openViewer(status_, &frmStatus::ParseStatus, objectStatus_, "Unifex Status");
    else if (index == 1 && objectAlarm_)
        openViewer(alarms_, &frmAlarms::ParseAlarm, objectAlarm_, "Unifex Alarm");
}

automation::Value ArvStsBar::invoke(std::string_view member, automation::Kind kind,
                                    const automation::Value& args) {
    return members().invoke(*this, member, kind, args);
}

const automation::Members<ArvStsBar>& ArvStsBar::members() {
    // Four read/write properties plus the placement members, built once on first use and shared by
    // every instance.
    static const automation::Members<ArvStsBar> table = [] {
        automation::Members<ArvStsBar> t(kProgId);
        t.property("MonitorEnabled", &ArvStsBar::MonitorEnabled, &ArvStsBar::setMonitorEnabled)
            .property("DeviceState", &ArvStsBar::DeviceState, &ArvStsBar::setDeviceState)
            .property("CommandObjectName", &ArvStsBar::CommandObjectName,
                      &ArvStsBar::setCommandObjectName)
            .property("TheAppDevice", &ArvStsBar::TheAppDeviceObject,
                      &ArvStsBar::setTheAppDeviceObject);
        addPlacementMembers(t);
        return t;
    }();
    return table;
}

}  // namespace devctrls
