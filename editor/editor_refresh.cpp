#include "editor/editor_refresh.h"

#include <string>

#include "editor/button_functions.h"
#include "editor/row_controls.h"
#include "editor/status_panels.h"
#include "model/catalogue.h"
#include "platform/core/error.h"
#include "platform/core/steps.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/config_property.h"
#include "platform/netdb/network_variable.h"

namespace editor {
void RefreshFields(fMain& form, Session& session) { EditorRefresh(form, session).RefreshFields(); }

void EditorRefresh::RefreshFields() {
    platform::ignoreStep([&] { fanStages(); });
    platform::ignoreStep([&] { longPress(); });
    platform::ignoreStep([&] { buttonElements(); });
    // A code the lists cannot show ends its channel's buttons; the other channels go on.
    for (int c = 0; c < model::kChannelCount; ++c) platform::ignoreStep([&] { buttonLists(c); });
    platform::ignoreStep([&] { receiveLed(); });
    for (int r = model::kCpFirstSunblindRow; r <= model::kCpLastSunblindRow; ++r)
        platform::ignoreStep([&] { sunblind(r); });
    for (bool second : {false, true})
        for (int c = 0; c < model::kChannelCount; ++c) multiOutputType(c, second);
    for (int c = 0; c < model::kChannelCount; ++c) platform::ignoreStep([&] { sensorId(c); });
    // After the types: the device type's own handling has the last word on the type lists.
    for (int c = 0; c < model::kChannelCount; ++c) platform::ignoreStep([&] { deviceType(c); });
    platform::ignoreStep([&] { offlineDevice(); });
}

void EditorRefresh::fanStages() {
    showFanStages(form_, form_.txtnci[model::kCpFanStagesRow].text(), separator());
}

void EditorRefresh::longPress() {
    // A text with fewer times fills what it has.
    showLongPressTimes(form_, form_.txtnci[model::kCpLongPressRow].text());
}

void EditorRefresh::buttonElements() {
    const auto property =
        session_.GetCpByTypeIndex(session_.catalogue.CpTable[model::kCpDiConfigRow].CpRef);
    // The look-up has told the user already; the element fields stay as they are.
    if (!property) return;
    const auto read = property->Read();  // one read of the device for all elements
    for (int c = 0; c < model::kChannelCount; ++c) form_.txtNcielement[c].setText(read.element(c));
}

void EditorRefresh::buttonLists(int c) { showButtonCodes(form_, c); }

void EditorRefresh::receiveLed() {
    showReceiveLed(form_, form_.txtnci[model::kCpReceiveLedRow].text());
}

void EditorRefresh::sunblind(int r) {
    // A text with fewer parts fills what it has.
    showSunblind(form_, r, form_.txtnci[r].text());
}

void EditorRefresh::multiOutputType(int c, bool second) {
    auto& typeList = form_.cmb_display[(second ? kNvType2List : kNvType1List) + c];
    platform::ignoreStep([&] {
        const int row =
            model::channelNvoRow(c, second ? model::kChannelMultiOut2 : model::kChannelMultiOut1);
        const auto nv = variables()->Item(session_.catalogue.NvoTable[row].NvoIndex);
        if (nv->Connections().Count() != 0) {
            // A bound variable keeps its type: neither its type nor the device type may change.
            typeList.setEnabled(false);
            form_.cmb_display[kDeviceTypeList + c].setEnabled(false);
        }
    });
    platform::ignoreStep([&] {
        const int row =
            model::channelCpRow(c, second ? model::kChannelNvType2 : model::kChannelNvType1);
        showNvType(form_, c, second, form_.txtnci[row].text());
    });
}

void EditorRefresh::sensorId(int c) {
    const int row = model::channelCpRow(c, model::kChannelSensorId);
    form_.lbl_sensorID[row].setCaption(form_.txtnci[row].text());
}

void EditorRefresh::deviceType(int c) {
    showDeviceType(form_, c, form_.txtnci[model::channelCpRow(c, model::kChannelDeviceType)].text(),
                   separator());
}

void EditorRefresh::offlineDevice() {
    if (deviceOnline(form_)) return;
    for (int n = 0; n < session_.catalogue.NviCount; ++n) form_.txtNvi[n].setEnabled(false);
}

const std::string& EditorRefresh::separator() const {
    return session_.view.environment.DecimalSeparator;
}

std::shared_ptr<const netdb::NetworkVariables> EditorRefresh::variables() const {
    if (session_.DeviceVariables) return session_.DeviceVariables;
    if (!session_.CurrentDevice)
        throw platform::Error(platform::errc::kState, "mbx_editor", "No device is open");
    return std::make_shared<netdb::NetworkVariables>(
        session_.CurrentDevice->Interface().NetworkVariables());
}

}  // namespace editor
