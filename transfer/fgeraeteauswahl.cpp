/*
 * Fills the selection tree when the window loads, keeps ticks and colours in step as nodes are
 * ticked, and turns the ticked device nodes into the session's selection on Done. Loading runs the
 * device search with the splash's bar and label visible, then ticks the opened device, whose root
 * and position the search records; a mouse-up and Reset tick it again. Each device node's tag is
 * its 1-based position in the template's device list. A click uses that position to show the
 * device's location, and Done stores it with the name.
 */
#include "transfer/fgeraeteauswahl.h"

#include <unordered_map>

#include "editor/apply_captions.h"
#include "editor/forms.h"
#include "editor/fstartbild.h"
#include "platform/core/event_loop.h"
#include "platform/core/steps.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/device_template.h"
#include "platform/netdb/network.h"
#include "text/apply_language.h"
#include "text/texts.h"

namespace transfer {

namespace {

// The selector that picks this window's entries when captions are applied.
constexpr int kSelectionSelector = 1;
constexpr ui::OleColor kTicked = 255;  // red
constexpr ui::OleColor kUnticked = 0;  // black

// A failure shows "Error: <routine>(fGeräteauswahl)" with an OK button.
void reportFailure(const char* routine) {
    ui::msgBox(std::string("Error: ") + routine + "(fGeräteauswahl)", ui::vbOKOnly);
}

// The position keeps keys distinct when two devices share a name: ("Pump", 3) gives "Pump(3)".
std::string deviceKey(const std::string& name, int position) {
    return name + "(" + std::to_string(position) + ")";
}

}  // namespace

fGeräteauswahl::fGeräteauswahl() : ui::Form("fGeräteauswahl") {
    setBorderStyle(ui::vbFixedDialog);
    setWidth(5400);
    setHeight(6300);
    TreeView1.move(120, 120, 5040, 4560);
    TreeView1.setCheckboxes(true);
    chksynchronisiern.move(120, 4800, 3000, 300);
    cmdreset.move(120, 5280, 2400, 420);
    cmdFertig.move(2760, 5280, 2400, 420);
    editor::applyDesignedCaptions(*this, kSelectionSelector);

    onLoad = [this] { Form_Load(); };
    TreeView1.onNodeCheck = [this](int node) { TreeView1_NodeCheck(node); };
    TreeView1.onNodeClick = [this](int node) { TreeView1_NodeClick(node); };
    TreeView1.onMouseUp = [this](int, int, double, double) { TreeView1_MouseUp(); };
    cmdreset.onClick = [this] { cmdreset_Click(); };
    cmdFertig.onClick = [this] { cmdFertig_Click(); };
}

void fGeräteauswahl::bind(editor::fMain& main, editor::Session& session) {
    main_ = &main;
    session_ = &session;
}

void fGeräteauswahl::Form_Load() {
    auto& screen = ui::screen();
    try {
        centerOnScreen();
        editor::applyCaptions(*this, kSelectionSelector, text::ApplyLanguage(kSelectionSelector));
        screen.setMousePointer(ui::vbHourglass);
    } catch (const std::exception& e) {
        platform::logSkipped("Form_Load(fGeräteauswahl)", e);
        return;  // the window shows an empty tree
    }
    // From here a failing step is skipped and the next one runs.
    auto& splash = editor::splashForm();
    // The pointer is restored and the opened device ticked even when the search fails.
    platform::ignoreStepByStep({
        [&] {
            splash.Progr_Geraete.setVisible(true);
            splash.lblGeraet.setVisible(true);
        },
        [&] { Gerätefinden(); },
        [&] {
            splash.Progr_Geraete.setVisible(false);
            splash.lblGeraet.setVisible(false);
        },
        [&] { screen.setMousePointer(ui::vbDefault); },
        [&] { tickCurrentDevice(); },
    });
}

// Lists the template's devices in order, using i as the 1-based position. A root node is created
// per subsystem, named after each device's first subsystem. A missing template throws, and the
// catch reports it in the box.
void fGeräteauswahl::Gerätefinden() {
    try {
        const auto& current = session_->CurrentDevice;
        auto tmpl = current->Template();
        if (!tmpl)
            throw platform::Error(platform::errc::kNotFound, "mbx_transfer",
                                  "The device has no template");
        const auto devices = tmpl->AppDevices().All();
        const std::string currentNode = current->NodeId();
        auto& splash = editor::splashForm();
        splash.Progr_Geraete.setMax(static_cast<double>(devices.size()));
        struct Subsystem {
            std::string rootKey;
            int devices = 0;
        };
        std::unordered_map<std::string, Subsystem> known;
        std::string previous;
        for (std::size_t n = 0; n < devices.size(); ++n) {
            const int i = static_cast<int>(n) + 1;
            const auto& device = devices[n];
            splash.Progr_Geraete.setValue(i);
            const std::string subsystem = device->Subsystems().Item(1)->Name();
            // A root is made only for a subsystem not yet known. With subsystems A, B, A, the
            // roots are A and B, and the third device goes under A.
            if (subsystem != previous && !known.contains(subsystem)) {
                TreeView1.addNode("", subsystem, subsystem);
                TreeView1.setExpanded(subsystem, true);  // the devices show, Reset folds them
                known[subsystem] = {subsystem, 0};
            }
            previous = subsystem;
            Subsystem& s = known[subsystem];
            ++s.devices;
            // The position is counted within the subsystem: the second device met under B records
            // currentPosition_ 2.
            if (device->NodeId() == currentNode) {
                currentRoot_ = TreeView1.nodeIndex(s.rootKey);
                currentPosition_ = s.devices;
            }
            const std::string name = device->Name();
            const std::string key = deviceKey(name, i);
            TreeView1.addNode(s.rootKey, key, name);
            // The tag holds the position in the template's list, which NodeClick and
            // cmdFertig_Click read back with stoi.
            TreeView1.setNodeTag(key, std::to_string(i));
            platform::doEvents();
            splash.lblGeraet.setCaption(text::MainTexts[text::main::kFound] + std::to_string(i));
        }
    } catch (const std::exception&) {
        reportFailure("Gerätefinden");
    }
}

void fGeräteauswahl::paint(const std::string& key, bool checked) {
    TreeView1.setChecked(key, checked);
    TreeView1.setNodeForeColor(key, checked ? kTicked : kUnticked);
}

void fGeräteauswahl::tickCurrentDevice() {
    // While the opened device was not found, nothing is ticked.
    if (currentRoot_ == 0) return;
    const auto children = TreeView1.children(TreeView1.node(currentRoot_).key);
    // at() throws when the root has fewer children than recorded; every caller here runs this
    // under ignoreStep or ignoreStepByStep.
    const int index = children.at(static_cast<std::size_t>(currentPosition_ - 1));
    paint(TreeView1.node(index).key, true);
}

void fGeräteauswahl::TreeView1_NodeCheck(int node) {
    try {
        const ui::Node& n = TreeView1.node(node);
        const std::string key = n.key;
        const bool checked = n.checked;
        paint(key, checked);
        // Ticking a subsystem selects all its devices.
        for (int child : TreeView1.children(key)) paint(TreeView1.node(child).key, checked);
    } catch (const std::exception&) {
        reportFailure("TreeView NodeCheck");
    }
}

void fGeräteauswahl::TreeView1_MouseUp() {
    // After each mouse-up the opened device is ticked again, so unticking it, directly or through
    // its subsystem, does not last.
    platform::ignoreStep([&] { tickCurrentDevice(); });
}

void fGeräteauswahl::TreeView1_NodeClick(int node) {
    // A root node has no tag: its look-up fails and nothing is shown.
    platform::ignoreStep([&] {
        // The position is the same 1-based index Gerätefinden used, passed to Item().
        const int position = std::stoi(TreeView1.node(node).tag);
        auto device = session_->CurrentDevice->Template()->AppDevices().Item(position);
        main_->RTHinweis.setText("Location of Device:\r\n\r\n" + device->Name() + "\r\n\r\n" +
                                 device->Subsystems().Item(1)->Path());
    });
}

void fGeräteauswahl::KnotenReset() {
    try {
        // Only the count is reset here; cmdFertig_Click rebuilds SelectedDevices.
        session_->transfer.SelectedDeviceCount = 0;
        for (int i = 1; i <= TreeView1.nodeCount(); ++i) {
            const ui::Node& n = TreeView1.node(i);
            const std::string key = n.key;
            if (n.checked) paint(key, false);
            // Roots, the nodes with no parent key, are folded.
            if (TreeView1.node(i).parentKey.empty()) TreeView1.setExpanded(key, false);
        }
    } catch (const std::exception&) {
        reportFailure("KnotenReset");
    }
}

void fGeräteauswahl::cmdreset_Click() {
    platform::ignoreStep([&] {
        KnotenReset();
        // After the reset, the opened device is ticked again.
        tickCurrentDevice();
    });
}

void fGeräteauswahl::cmdFertig_Click() {
    try {
        auto& transfer = session_->transfer;
        transfer.SelectedDeviceCount = 0;
        transfer.SelectedDevices.clear();
        for (int i = 1; i <= TreeView1.nodeCount(); ++i) {
            const ui::Node& n = TreeView1.node(i);
            // A root's full path is its own text, while a child's path also holds its parent, so
            // this skips roots as well as unticked devices.
            if (TreeView1.fullPath(i) == n.text || !n.checked) continue;
            transfer.SelectedDevices.push_back({n.text, static_cast<int16_t>(std::stoi(n.tag))});
            ++transfer.SelectedDeviceCount;
        }
        const bool synchronise = chksynchronisiern.value() != ui::vbUnchecked;
        // With synchronisation ticked and at least one device, Apply is enabled even with no
        // change; otherwise it follows the session's changes.
        if (transfer.SelectedDeviceCount > 0 && synchronise)
            main_->cmdApply.setEnabled(true);
        else
            main_->cmdApply.setEnabled(session_->changes.applyEnabled());
        // The window is hidden, not unloaded, so its tree and ticks remain for the next opening.
        hide();
    } catch (const std::exception&) {
        reportFailure("cmdFertig");
    }
}

}  // namespace transfer
