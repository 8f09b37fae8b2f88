#include "editor/editor_refresh.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "editor/status_panels.h"
#include "model/button_functions.h"
#include "model/catalogue.h"
#include "model/composites.h"
#include "model/display_selection.h"
#include "model/value_text.h"
#include "platform/core/error.h"
#include "platform/core/steps.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/config_property.h"
#include "platform/netdb/network_variable.h"

namespace editor {
namespace {

constexpr int kFanStagesRow = 2;
constexpr int kLongPressRow = 6;
constexpr int kReceiveLedRow = 11;
constexpr int kFirstSunblindRow = 12;
constexpr int kLastSunblindRow = 15;
constexpr int kFirstLongPressElement = 16;
constexpr int kRotationElementOffset = 8;  // txtNcielement(r + 8) holds row r's rotation
constexpr int kDeviceTypeList = 72;
constexpr int kNvType1List = 81;
constexpr int kNvType2List = 90;
constexpr int kFanStageList = 99;
constexpr int kReceiveLedList = 100;
// Property j of a channel's rows: the two multi-output types, the sensor ID, the device type.
constexpr int kNvType1Property = 3;
constexpr int kNvType2Property = 4;
constexpr int kSensorIdProperty = 5;
constexpr int kDeviceTypeProperty = 6;
// Output j of a channel's rows: nvoMultiOut_1 and nvoMultiOut_2.
constexpr int kMultiOut1Output = 2;
constexpr int kMultiOut2Output = 3;

// The number a text starts with, read the way a field's numeric value is taken: leading
// blanks skipped, digits with "." as decimal point, the rest ignored; 0 when none.
double leadingNumber(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// A text split at every single blank (two blanks in a row give an empty part).
std::vector<std::string> splitAtBlanks(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char ch : text) {
        if (ch == ' ')
            parts.emplace_back();
        else
            parts.back() += ch;
    }
    return parts;
}

}  // namespace

void RefreshFields(fMain& form, Session& session) { EditorRefresh(form, session).RefreshFields(); }

void EditorRefresh::RefreshFields() {
    platform::ignoreStep([&] { fanStages(); });
    platform::ignoreStep([&] { longPress(); });
    platform::ignoreStep([&] { buttonElements(); });
    // A code the lists cannot show ends its channel's buttons; the other channels go on.
    for (int c = 0; c < model::kChannelCount; ++c) platform::ignoreStep([&] { buttonLists(c); });
    platform::ignoreStep([&] { receiveLed(); });
    for (int r = kFirstSunblindRow; r <= kLastSunblindRow; ++r) sunblind(r);
    for (bool second : {false, true})
        for (int c = 0; c < model::kChannelCount; ++c) multiOutputType(c, second);
    for (int c = 0; c < model::kChannelCount; ++c) platform::ignoreStep([&] { sensorId(c); });
    // After the types: the device type's own handling has the last word on the type lists.
    for (int c = 0; c < model::kChannelCount; ++c) platform::ignoreStep([&] { deviceType(c); });
    platform::ignoreStep([&] { offlineDevice(); });
}

void EditorRefresh::fanStages() {
    if (auto position = model::fanStagePosition(leadingNumber(form_.txtnci[kFanStagesRow].text())))
        form_.cmb_display[kFanStageList].setListIndex(*position);
}

void EditorRefresh::longPress() {
    // The four times; a text with fewer parts fills what it has.
    const std::string text = form_.txtnci[kLongPressRow].text();
    std::size_t start = 0;
    for (int part = 0; part < 4; ++part) {
        const std::size_t end = text.find(';', start);
        form_.txtNcielement[kFirstLongPressElement + part].setText(text.substr(start, end - start));
        if (end == std::string::npos) return;
        start = end + 1;
    }
}

void EditorRefresh::buttonElements() {
    const auto property =
        session_.GetCpByTypeIndex(session_.catalogue.CpTable[model::kCpDiConfigRow].CpRef);
    // The look-up has told the user already; the element fields stay as they are.
    if (!property) return;
    for (int c = 0; c < model::kChannelCount; ++c)
        form_.txtNcielement[c].setText(property->Element(c));
}

void EditorRefresh::buttonLists(int c) {
    const std::string element = form_.txtNcielement[c].text();
    for (int b = 0; b < model::kButtonCount; ++b) {
        const auto code = model::HexByteRead(element, b);
        if (!code) return;
        const auto decoded = model::decodeCode(*code);
        auto& modeList = form_.cmb_display[model::modeListIndex(c, b)];
        auto& functionList = form_.cmb_display[model::functionListIndex(c, b)];
        functionList.clear();
        // Code 100 or more: no function, both selections stay.
        if (decoded.kind == model::ButtonDecoding::Kind::Unassigned) continue;
        for (const auto& entry : model::functionListTexts(decoded.mode))
            functionList.addItem(entry);
        modeList.setListIndex(decoded.mode);
        // A code beyond its mode's entries has no position in the list.
        if (decoded.kind == model::ButtonDecoding::Kind::OutsideMode)
            throw platform::Error(platform::errc::kInvalidValue, "mbx_editor",
                                  "Button code " + std::to_string(*code) + " has no function");
        functionList.setListIndex(decoded.function);
    }
}

void EditorRefresh::receiveLed() {
    const std::string state = form_.txtnci[kReceiveLedRow].text();
    const std::string bit0 = model::StateBit(state, false, 0);
    const std::string bit1 = model::StateBit(state, false, 1);
    auto isDigit = [](const std::string& d) { return d == "0" || d == "1"; };
    if (!isDigit(bit0) || !isDigit(bit1)) return;
    if (auto position = model::receiveLedPosition(bit0 == "1", bit1 == "1"))
        form_.cmb_display[kReceiveLedList].setListIndex(*position);
}

void EditorRefresh::sunblind(int r) {
    const auto parts = splitAtBlanks(form_.txtnci[r].text());
    // A text with fewer parts fills what it has.
    if (parts.size() > 1) platform::ignoreStep([&] { form_.txtNcielement[r].setText(parts[1]); });
    if (parts.size() > 2)
        platform::ignoreStep(
            [&] { form_.txtNcielement[r + kRotationElementOffset].setText(parts[2]); });
    platform::ignoreStep([&] {
        const int position = model::sunblindFunctionPosition(parts[0]);
        if (position >= 0) form_.cmb_basic_nci[r].setListIndex(position);
    });
}

void EditorRefresh::multiOutputType(int c, bool second) {
    auto& typeList = form_.cmb_display[(second ? kNvType2List : kNvType1List) + c];
    platform::ignoreStep([&] {
        const int row = model::channelNvoRow(c, second ? kMultiOut2Output : kMultiOut1Output);
        const auto nv = variables()->Item(session_.catalogue.NvoTable[row].NvoIndex);
        if (nv->Connections().Count() != 0) {
            // A bound variable keeps its type: neither its type nor the device type may change.
            typeList.setEnabled(false);
            form_.cmb_display[kDeviceTypeList + c].setEnabled(false);
        }
    });
    platform::ignoreStep([&] {
        const int row = model::channelCpRow(c, second ? kNvType2Property : kNvType1Property);
        const auto& names = second ? model::kNvType2Entries : model::kNvType1Entries;
        if (auto name = model::nvTypeOfDescriptor(form_.txtnci[row].text(), names))
            typeList.setText(std::string(*name));
    });
}

void EditorRefresh::sensorId(int c) {
    const int row = model::channelCpRow(c, kSensorIdProperty);
    form_.lbl_sensorID[row].setCaption(form_.txtnci[row].text());
}

void EditorRefresh::deviceType(int c) {
    const int row = model::channelCpRow(c, kDeviceTypeProperty);
    if (auto position = model::deviceTypePosition(leadingNumber(form_.txtnci[row].text())))
        form_.cmb_display[kDeviceTypeList + c].setListIndex(*position);
}

void EditorRefresh::offlineDevice() {
    if (deviceOnline(form_)) return;
    for (int n = 0; n < session_.catalogue.NviCount; ++n) form_.txtNvi[n].setEnabled(false);
}

std::shared_ptr<const netdb::NetworkVariables> EditorRefresh::variables() const {
    if (session_.DeviceVariables) return session_.DeviceVariables;
    if (!session_.CurrentDevice)
        throw platform::Error(platform::errc::kState, "mbx_editor", "No device is open");
    return std::make_shared<netdb::NetworkVariables>(
        session_.CurrentDevice->Interface().NetworkVariables());
}

}  // namespace editor
