/*
 * Performs the two writes of the learn-in and builds their log lines from the device's first
 * subsystem and name. The learn bit is written as a chain of steps in which a failing step is
 * skipped and the rest still run. The sensor ID write runs straight through and throws when the
 * device lacks the property.
 */
#include "features/learn/learn_writes.h"

#include <optional>

#include "editor/main_log.h"
#include "model/catalogue.h"
#include "model/change_set.h"
#include "model/value_text.h"
#include "platform/core/error.h"
#include "platform/core/steps.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/config_property.h"
#include "platform/netdb/network.h"
#include "platform/netdb/network_variable.h"
#include "text/texts.h"

namespace features {
namespace {

// "S : D" of the log lines: the device's first subsystem and its name.
std::string deviceOfLine(const editor::Session& session) {
    const auto& device = *session.CurrentDevice;
    return device.Subsystems().Item(1)->Name() + " : " + device.Name();
}

}  // namespace

int sensorIdRow(int channel) { return model::channelCpRow(channel, model::kChannelSensorId); }

void writeLearnBit(editor::fMain& form, editor::Session& session, bool request) {
    auto& field = form.txtNvi[0];
    auto& row = session.catalogue.NviTable[0];
    std::optional<netdb::NetworkVariables> variables;
    std::shared_ptr<netdb::NetworkVariable> nv;
    // The new bit is set in the field before anything is written, so the field keeps the request
    // even when the device cannot be reached. When fetching the variables fails, variables stays
    // empty and value() throws in the write step, so that step is skipped too.
    platform::ignoreStepByStep({
        [&] { field.setText(model::StateBit(field.text(), true, session.LearnChannel, request)); },
        [&] { variables = session.CurrentDevice->Interface().NetworkVariables(); },
        [&] { editor::LogCommand(form, text::MainTexts[text::main::kWritingNetworkVariables]); },
        [&] {
            nv = variables.value().Item(row.NviIndex);
            nv->monitor.hold = false;
            nv->SetValue(field.text());
        },
        [&] {
            editor::LogCommand(form,
                               deviceOfLine(session) + ":  " + row.NviName + " = " + nv->Value());
        },
        [&] {
            // Once written, txtNvi(0) is no longer marked as an edit, so monitoring updates may
            // overwrite it again.
            session.changes.setMark(model::txtNvi(0), false);
            row.NviValue = field.text();
        },
    });
}

void writeSensorId(editor::fMain& form, editor::Session& session, int channel,
                   const std::string& id) {
    // The catalogue and the hidden field get the new ID before the property lookup, so they hold
    // it even when the lookup then throws.
    const int r = sensorIdRow(channel);
    auto& row = session.catalogue.CpTable[r];
    row.CpValue = id;
    form.txtnci[r].setText(id);  // shown in lbl_sensorID, unmarked
    const auto cp = session.GetCpByTypeIndex(row.CpRef);
    if (!cp)
        throw platform::Error(platform::errc::kNotFound, "mbx_features",
                              "The property " + row.CpRef + " of the device is not available");
    // The value written is the field's text after setText, not id directly.
    cp->SetValue(form.txtnci[r].text());
    editor::LogCommand(form, deviceOfLine(session) + " :   " + row.CpName + "  =  " + cp->Value());
}

}  // namespace features
