/*
 * Builds a log list control: a borderless picture box holding a report-style list view, an image
 * list and a save dialog, all owned through a Parts object that build creates and setContainer
 * replaces when the control moves to another host form. Entries come in through setLogCommand,
 * setLogError and LogOk, and each call adds a row with its icon key and paints it at once. Command
 * rows also get a time-of-day stamp in the second column. SaveLog asks for a file name only while
 * none is set, then SaveFile writes every row's stamp and text through formatLogFile. A static
 * members table exposes these calls and the placement members to automation.
 */
#include "devctrls/arv_log.h"

#include <cmath>
#include <exception>

#include "devctrls/log_file.h"
#include "devctrls/registry_reader.h"
#include "platform/core/codepage.h"
#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/ui/recovery.h"
#include "platform/ui/screen.h"
#include "platform/ui/services.h"

namespace devctrls {

namespace {
constexpr const char* kShellFolders =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr int kDesignedWidth = 4800;
constexpr int kDesignedHeight = 1800;

// The user's documents folder: the shell folder the platform records for the user, else the
// desktop's documents folder.
std::string documentsFolder() {
    // An empty value means the registry gave nothing usable, and the platform's own documents
    // folder is used instead; a value that was found is converted to a native path first.
    std::string folder = CRegistry::GetKeyValue(platform::Hive::User, kShellFolders, "Personal");
    if (!folder.empty()) return platform::toNativePath(folder);
    return platform::documentsFolder().string();
}
}  // namespace

// The width left after a fixed 280 is split into sevenths, five for the Value column and two for
// TimeStamp. For a width of 4800, (4800 - 280) / 7 = 645.71 rounds to 646, which gives columns of
// 3230 and 1292. A width under 280 gives 0, so both columns collapse instead of going negative.
int logWidthUnit(int listWidth) {
    if (listWidth < 280) return 0;
    return static_cast<int>(std::lround((listWidth - 280) / 7.0));
}

// Holds every child control, each created on the host form. The list, image list and dialog are
// parented to the picture box, so they move and hide with it, and replacing the Parts object moves
// the whole control.
struct ArvLog::Parts {
    Parts(ui::Form& host, const std::string& name)
        : box(&host, name),
          lstLog(&host, "lstLog"),
          ImageList1(&host, "ImageList1"),
          dlgSaveAs(&host, "dlgSaveAs") {
        box.setBorderStyle(0);
        lstLog.setContainer(box);
        ImageList1.setContainer(box);
        dlgSaveAs.setContainer(box);
    }
    ui::PictureBox box;
    ui::ListView lstLog;
    ui::ImageList ImageList1;
    ui::CommonDialog dlgSaveAs;
};

// Without a host, the control builds on a surface of its own; setContainer calls dropSurface once
// the control has moved to another host.
ArvLog::ArvLog() { build(makeSurface("ArvLog"), "ArvLog1"); }

ArvLog::ArvLog(ui::Form& host, const std::string& name) { build(host, name); }

ArvLog::~ArvLog() = default;

// Runs on construction and again on each change of host. It always starts from empty parts and
// clears the file name, so a caller that keeps state must save it before and restore it after.
void ArvLog::build(ui::Form& host, const std::string& name) {
    parts_ = std::make_unique<Parts>(host, name);
    Parts& p = *parts_;
    p.ImageList1.setImageSize(16, 16);
    // These keys are the icon names that setLogError, setLogCommand and LogOk pass to addEntry.
    p.ImageList1.add("ERR", "devctrls:err");
    p.ImageList1.add("REQ", "devctrls:req");
    p.ImageList1.add("OK", "devctrls:ok");
    p.lstLog.setView(ui::lvwReport);
    p.lstLog.setSmallIcons(&p.ImageList1);
    p.lstLog.onDblClick = [this] { lstLog_DblClick(); };
    // Both start at the designed size, so the first column widths come from a known width; move
    // and resize recompute them later.
    p.box.move(0, 0, kDesignedWidth, kDesignedHeight);
    p.lstLog.move(0, 0, kDesignedWidth, kDesignedHeight);

    unit_ = logWidthUnit(p.lstLog.width());
    p.lstLog.clearColumns();
    p.lstLog.addColumn("Value", "Value", 5 * unit_);
    p.lstLog.addColumn("TimeStamp", "TimeStamp", 2 * unit_);
    logFileName_.clear();
}

ui::PictureBox& ArvLog::box() const { return parts_->box; }
ui::ListView& ArvLog::lstLog() const { return parts_->lstLog; }
ui::ImageList& ArvLog::imageList() const { return parts_->ImageList1; }

void ArvLog::setContainer(ui::Form& host) {
    // Returns early for the current host, because rebuilding there would destroy and recreate the
    // same controls.
    if (&host == &hostForm()) return;
    // The parts are rebuilt on the new host with the same size, entries and file name.
    std::unique_ptr<Parts> old = std::move(parts_);
    // Saved because build clears the file name.
    std::string fileName = logFileName_;
    build(host, old->box.name());
    // Calls this class's move and not the box's, so that the list and its columns follow the old
    // size; move only recomputes the columns when that size differs from the designed size build
    // has just set.
    move(old->box.left(), old->box.top(), old->box.width(), old->box.height());
    box().setVisible(old->box.visible());
    // List items are 1-based. Only the first subitem, the time stamp, is copied, which is the only
    // subitem addEntry sets.
    for (int i = 1; i <= old->lstLog.itemCount(); ++i) {
        const ui::ListItem& item = old->lstLog.item(i);
        int n = lstLog().addItem(item.text, item.key, item.smallIcon);
        if (!item.subItems.empty()) lstLog().setSubItem(n, 1, item.subItems[0]);
    }
    // The selection is restored by index, which still points at the same entry because the items
    // were re-added in the same order.
    lstLog().setSelectedItem(old->lstLog.selectedItem());
    logFileName_ = fileName;
    // The old parts go only after their contents have been copied out.
    old.reset();
    dropSurface();
}

void ArvLog::move(int left, int top, int width, int height) {
    // Compared before the box moves, so a pure change of position does not recompute the columns.
    bool resized = width != box().width() || height != box().height();
    box().move(left, top, width, height);
    if (resized) resize();
}

void ArvLog::resize() {
    ui::ListView& list = lstLog();
    list.move(0, 0, box().width(), box().height());
    unit_ = logWidthUnit(list.width());
    list.setColumnWidth(list.columnByKey("Value"), 5 * unit_);
    list.setColumnWidth(list.columnByKey("TimeStamp"), 2 * unit_);
}

void ArvLog::Clear() { lstLog().clearItems(); }

// Rows without a stamp, such as errors and OK lines, leave the TimeStamp column empty. Each new
// row is scrolled into view and selected, so the newest entry is the one shown.
void ArvLog::addEntry(const std::string& text, const std::string& icon, const std::string& stamp) {
    ui::ListView& list = lstLog();
    int n = list.addItem(text, {}, icon);
    if (!stamp.empty()) list.setSubItem(n, 1, stamp);
    list.ensureVisible(n);
    list.setSelectedItem(n);
    // Painted now: the entry shows while the host's long operation is still running.
    list.refresh();
}

void ArvLog::setLogCommand(const std::string& text) {
    lstLog().setFocus();
    addEntry(text, "REQ", timeOfDay(localNow()));
}

void ArvLog::setLogError(const std::string& text) { addEntry(text, "ERR", {}); }

void ArvLog::LogOk() { addEntry("OK", "OK", {}); }

void ArvLog::lstLog_DblClick() {
    int selected = lstLog().selectedItem();
    if (selected == 0) return;  // nothing selected, nothing to read
    ui::msgBox(lstLog().item(selected).text, ui::vbInformation);
}

// Once a log has been saved, it is written again to the same file without asking.
void ArvLog::SaveLog() {
    if (logFileName_.empty())
        SaveAsLog();
    else
        SaveFile();
}

void ArvLog::SaveAsLog() {
    try {
        ui::CommonDialog& dlg = parts_->dlgSaveAs;
        dlg.setInitDir(documentsFolder());
        dlg.setFlags(ui::cdlOFNHideReadOnly);
        dlg.setDefaultExt(".txt");
        dlg.setFilter("Text (*.txt)|*.txt");
        dlg.setFileName({});
        dlg.setCancelError(false);
        if (!dlg.showSave()) return;  // cancelled: nothing written, the name stays
        logFileName_ = dlg.fileName();
    } catch (const std::exception& e) {
        ui::msgBox(ui::asError(e).description, ui::vbCritical);
        return;
    }
    SaveFile();
}

bool ArvLog::SaveFile() {
    // Returns false without any dialog when no name is set, so callers that need a name go through
    // SaveLog or SaveAsLog.
    if (logFileName_.empty()) return false;
    ui::HourglassGuard busy;
    try {
        std::vector<LogLine> lines;
        const ui::ListView& list = lstLog();
        // Each line pairs the row's stamp, which is empty for errors and OK lines, with its text,
        // in list order from item 1.
        for (int i = 1; i <= list.itemCount(); ++i)
            lines.push_back({list.subItem(i, 1), list.item(i).text});
        // The file carries the long date of the moment of saving, not the dates of the entries.
        std::string text = formatLogFile(lines, longDate(localNow()));
        // Replaces the file as a whole: never appended to, never left half written.
        platform::writeFileAtomically(logFileName_, platform::utf8ToCp1252(text));
    } catch (const std::exception& e) {
        ui::msgBox(ui::asError(e).description, ui::vbCritical, "Log SaveFile");
        return false;
    }
    return true;
}

automation::Value ArvLog::invoke(std::string_view member, automation::Kind kind,
                                 const automation::Value& args) {
    // Automation calls are dispatched by member name and kind through the shared table below.
    return members().invoke(*this, member, kind, args);
}

const automation::Members<ArvLog>& ArvLog::members() {
    // Built once, on first use, as a function-local static and shared by every instance.
    static const automation::Members<ArvLog> table = [] {
        automation::Members<ArvLog> t(kProgId);
        t.method("Clear", &ArvLog::Clear)
            .method("SaveLog", &ArvLog::SaveLog)
            .method("SaveAsLog", &ArvLog::SaveAsLog)
            .method("LogOk", &ArvLog::LogOk)
            .writeOnly("LogCommand", &ArvLog::setLogCommand)
            .writeOnly("LogError", &ArvLog::setLogError);
        addPlacementMembers(t);
        return t;
    }();
    return table;
}

}  // namespace devctrls
