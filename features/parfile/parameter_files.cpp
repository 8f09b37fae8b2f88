/*
 * Connects the File menu's two parameter items to a save and a load of parameter files. Saving
 * asks for a path, gathers the catalogue's property values, fetches the button functions from the
 * device and hands both to parfile::save. Loading reads and decodes the whole file first; a file
 * that does not decode is refused whole, otherwise load writes the button elements into
 * txtNcielement and the property rows into txtnci, converting decimal separators or refusing rows
 * bound to connected outputs. Each failure after the dialog ends the command with one line in the
 * window's log.
 */
#include "features/parfile/parameter_files.h"

#include "editor/behaviour.h"
#include "editor/main_log.h"
#include "platform/core/log.h"
#include "platform/core/paths.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/config_property.h"
#include "platform/netdb/network.h"
#include "platform/netdb/network_variable.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/services.h"
#include "text/texts.h"

namespace features {
namespace {

// Only the save dialog uses this fixed title; the load dialog takes its title from the text
// tables.
constexpr const char* kSaveTitle = "Parameter(nci) speichern";
constexpr const char* kFilter = "Parameter (*.par)|*.par";
// Appended to the environment's PlatformPath and turned into a native path, it is the folder both
// dialogs open in.
constexpr const char* kFolderBelowPlatform = "\\PlugIns\\Korvane\\MBX-440";

// The error is caught as std::exception by the click handlers, so a failure in savedValues or
// anyBound ends the command with a log line.
[[noreturn]] void fail(const std::string& what) {
    throw platform::Error(platform::errc::kState, "mbx_features", what);
}

}  // namespace

// The menu lambdas hold a reference to the behaviour that attachBehaviour returns.
void ParameterFiles::connect(editor::fMain& form, editor::Session& session) {
    auto& b = editor::attachBehaviour<ParameterFiles>(form, session);
    form.mnuParameter_speichern.onClick = [&b] { b.mnuParameter_speichern_Click(); };
    form.mnuParameter_laden.onClick = [&b] { b.mnuParameter_laden_Click(); };
}

std::string ParameterFiles::chooseFile(bool save) {
    auto& dialog = form_.CommonDialog1;
    // With CancelError set, cancelling makes the dialog throw; every exception raised here goes to
    // ui::passOverCancel and the chooser answers with an empty path.
    try {
        dialog.setDialogTitle(save ? std::string(kSaveTitle)
                                   : text::MainTexts[text::main::kLoadParameters]);
        dialog.setCancelError(true);
        dialog.setFilter(kFilter);
        dialog.setInitDir(
            platform::toNativePath(session_.view.environment.PlatformPath + kFolderBelowPlatform));
        // Saving asks before overwriting an existing file; opening accepts only a file that
        // exists.
        dialog.setFlags(save ? ui::cdlOFNOverwritePrompt : ui::cdlOFNFileMustExist);
        if (save)
            dialog.showSave();
        else
            dialog.showOpen();
    } catch (const std::exception& e) {
        ui::passOverCancel("ParameterFiles::chooseFile", e);
        return {};
    }
    return dialog.fileName();
}

void ParameterFiles::mnuParameter_speichern_Click() {
    const std::string path = chooseFile(true);
    // An empty path means the dialog was cancelled or nothing was chosen, and the command ends
    // without a log line.
    if (path.empty()) return;
    try {
        // savedValues runs inside the try, so a device whose button functions cannot be read also
        // ends with the log line below.
        parfile::save(path, savedValues());
    } catch (const std::exception& e) {
        editor::LogError(form_, "Parameters not saved to " + path + ": " + e.what());
    }
}

// Collects rows 0 to kCpRows - 1. Row 10 never goes into values.rows; its content is saved as the
// nine elements read from the device.
parfile::Values ParameterFiles::savedValues() const {
    parfile::Values values;
    const auto& catalogue = session_.catalogue;
    for (int row = 0; row < model::kCpRows; ++row) {
        // A value never read is saved as an empty record.
        const auto& value = catalogue.CpTable[row].CpValue;
        if (row != model::kCpDiConfigRow && !value.empty()) values.rows[row] = value;
    }
    // The button functions as the device holds them now, element by element.
    const auto cp = session_.GetCpByTypeIndex(catalogue.CpTable[model::kCpDiConfigRow].CpRef);
    if (!cp) fail("The button functions of the device cannot be read");
    for (int j = 0; j < model::kChannelCount; ++j) values.elements[j] = cp->Element(j);
    return values;
}

void ParameterFiles::mnuParameter_laden_Click() {
    const std::string path = chooseFile(false);
    if (path.empty()) return;
    std::string bytes;
    try {
        // A file that cannot be read is logged with the reading error's own text.
        bytes = platform::readFile(path);
    } catch (const std::exception& e) {
        editor::LogError(form_, e.what());
        return;
    }
    parfile::Decoded file;
    try {
        file = parfile::decode(bytes);
    } catch (const parfile::FormatError& e) {
        // Nothing is taken from a file that cannot be read to its end.
        editor::LogError(form_, path + ": " + e.what());
        ui::msgBox(text::MainTexts[text::main::kNotAParameterFile] + path, ui::vbExclamation);
        return;
    }
    // Trailing bytes only leave a line in the program log; the decoded values are still loaded.
    if (file.trailingBytes > 0)
        platform::logLine("mbx_features", path + ": " + std::to_string(file.trailingBytes) +
                                              " bytes after the last record ignored");
    try {
        // A failure stops at the row where it happens; fields written before it keep their new
        // text.
        load(path, file.values);
    } catch (const std::exception& e) {
        editor::LogError(form_, "Loading " + path + " stopped: " + e.what());
    }
}

void ParameterFiles::load(const std::string& path, const parfile::Values& values) {
    const std::string& separator = session_.view.environment.DecimalSeparator;
    const std::string foreign = parfile::foreignSeparator(separator);
    // The choice between converting and refusing bound rows is made once for the whole file.
    const bool convert = parfile::needsConversion(values, foreign);
    if (convert)
        platform::logLine("mbx_features", path + ": decimal separators \"" + foreign +
                                              "\" converted to \"" + separator + "\"");
    // The elements (button codes as byte lists) are never converted.
    for (int j = 0; j < model::kChannelCount; ++j)
        form_.txtNcielement[j].setText(values.elements[j].value_or(""));
    // Rows run up to the catalogue's CpCount, and a row absent from the file writes an empty text
    // into its field.
    for (int row = 0; row < session_.catalogue.CpCount; ++row) {
        std::string value = values.rows[row].value_or("");
        if (convert) {
            // Row 11 is a state text, not a number.
            if (row != model::kCpReceiveLedRow)
                value = parfile::convertSeparators(value, foreign, separator);
        } else if (anyBound(row)) {
            // A bound output keeps its type, and its channel its device type.
            editor::LogCommand(form_, refusalLine(row));
            continue;
        }
        // The field's own change handling shows the value and marks the field.
        form_.txtnci[row].setText(value);
    }
}

// boundOutputsOf gives the NvoTable rows tied to this property. A row without such outputs answers
// false before DeviceVariables is needed; otherwise the first output whose NV has a connection
// makes it true.
bool ParameterFiles::anyBound(int row) const {
    const auto outputs = parfile::boundOutputsOf(row);
    if (outputs.empty()) return false;
    if (!session_.DeviceVariables) fail("The network variables of the device are not known");
    for (int out : outputs) {
        const auto nv = session_.DeviceVariables->Item(session_.catalogue.NvoTable[out].NvoIndex);
        if (nv->Connections().Count() != 0) return true;
    }
    return false;
}

// Dereferences CurrentDevice, so a device must be open. The line reads the first subsystem's name,
// the device name, the row's CpName and the text for a bound type.
std::string ParameterFiles::refusalLine(int row) const {
    const auto& device = *session_.CurrentDevice;
    return device.Subsystems().Item(1)->Name() + " : " + device.Name() + " :   " +
           session_.catalogue.CpTable[row].CpName + " " +
           text::MainTexts[text::main::kSnvtTypeBound];
}

}  // namespace features
