/*
 * Writes one catalogue row or input variable to a device and reads it back, choosing the steps by
 * the row's kind. Every device call is its own statement under the policy, so an ignored statement
 * leaves its result empty or false and the following steps still run. need looks up the current
 * row's property once and reuses it until writeRow starts the next row.
 */
#include "transfer/rules/write_rules.h"

#include "model/field_rules.h"
#include "platform/core/error.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/config_property.h"
#include "platform/netdb/network.h"
#include "platform/netdb/network_variable.h"
#include "transfer/rules/apply_retry.h"
#include "transfer/rules/row_kinds.h"

namespace transfer::rules {

namespace {
// A row whose write was refused because a variable is bound.
RowWrite refused() {
    // A refused row has no read-back, so line gives it form E and nothing else.
    RowWrite w;
    w.bound = true;
    return w;
}
RowWrite written(std::optional<std::string> readBack) {
    RowWrite w;
    w.readBack = std::move(readBack);
    return w;
}
}  // namespace

// The head's subsystem stays empty when the device has no subsystems.
Target targetOf(const std::shared_ptr<netdb::AppDevice>& device) {
    Target t;
    t.device = device;
    t.head.device = device->Name();
    auto subsystems = device->Subsystems();
    if (subsystems.Count() > 0) t.head.subsystem = subsystems.Item(1)->Name();
    t.variables = std::make_shared<netdb::NetworkVariables>(device->Interface().NetworkVariables());
    return t;
}

std::shared_ptr<netdb::ConfigProperty> WriteRules::need(const std::string& reference) {
    // The write and the read-back of a row name the same property: it is looked up once.
    if (rowProperty_ && rowReference_ == reference) return rowProperty_;
    auto cp = hooks_.property(reference);
    // Throwing here makes a missing property fail the enclosing statement like any other device
    // error.
    if (!cp)
        throw platform::Error(platform::errc::kNotFound, "mbx_transfer",
                              "The property " + reference + " is not available");
    rowReference_ = reference;
    rowProperty_ = cp;
    return cp;
}

std::optional<std::string> WriteRules::readBack(const std::string& reference) {
    // Stays empty when the read is ignored, which leaves the row without a log line.
    std::optional<std::string> value;
    statement(policy_, [&] { value = need(reference)->Value(); });
    return value;
}

RowWrite WriteRules::writeValue(int row, const std::string& reference) {
    // The text is taken once, so every retry writes the same value; the read-back runs even when
    // the write was ignored.
    const std::string text = source_.fieldText(row);
    statement(policy_, [&] { need(reference)->SetValue(text); });
    return written(readBack(reference));
}

RowWrite WriteRules::writeButtonFunctions(int row) {
    const std::string& reference = catalogue_.CpTable[row].CpRef;
    std::shared_ptr<netdb::ConfigProperty> cp;
    // If this look-up is ignored, cp stays null and each element statement calls need again.
    statement(policy_, [&] { cp = need(reference); });
    for (int j = 0; j < model::kChannelCount; ++j) {
        const std::string text = source_.buttonElement(j);
        // Each element is its own statement, so an ignored element does not stop the others.
        statement(policy_, [&] { (cp ? cp : need(reference))->SetElement(j, text); });
    }
    return written(readBack(reference));
}

bool WriteRules::isBound(const Target& target, int nvoRow) {
    bool bound = false;
    const int index = catalogue_.NvoTable[nvoRow].NvoIndex;
    // An ignored check leaves bound false, so the output is then treated as unbound.
    statement(policy_, [&] { bound = target.variables->Item(index)->Connections().Count() != 0; });
    return bound;
}

RowWrite WriteRules::writeType(const Target& target, int row, int channel, bool second) {
    const int index = catalogue_.NvoTable[multiOutNvoRow(channel, second)].NvoIndex;
    std::shared_ptr<netdb::NetworkVariable> variable;
    bool bound = false;
    statement(policy_, [&] {
        variable = target.variables->Item(index);
        bound = variable->Connections().Count() != 0;
    });
    // A bound output refuses the row before its property, index or name is touched.
    if (bound) return refused();
    const std::string& reference = catalogue_.CpTable[row].CpRef;
    const std::string typeName = source_.typeName(channel, second);
    // Falls back to a fresh look-up when the first statement was ignored and left variable null.
    auto var = [&] { return variable ? variable : target.variables->Item(index); };
    statement(policy_, [&] { need(reference)->SetValue(source_.fieldText(row)); });
    // The type index stays pending on this variable object until the commit.
    statement(policy_, [&] {
        // Storing the object lets the type name and the commit below act on that same object.
        variable = var();
        variable->SetTypeIndex(hooks_.snvtIndex(typeName));
    });
    // The wait is outside any statement and runs even when setting the index was ignored.
    hooks_.waitForTypeChange();
    statement(policy_, [&] { var()->SetTypeName(typeName); });
    statement(policy_, [&] { var()->Commit(); });
    return written(readBack(reference));
}

RowWrite WriteRules::writeDeviceType(const Target& target, int row, int channel) {
    // The second output is asked only when the first is not bound.
    if (isBound(target, multiOutNvoRow(channel, false)) ||
        isBound(target, multiOutNvoRow(channel, true)))
        return refused();
    return writeValue(row, catalogue_.CpTable[row].CpRef);
}

std::string WriteRules::line(const Target& target, int row, Pass pass, const RowWrite& w) const {
    const std::string& name = catalogue_.CpTable[row].CpName;
    // Cases in order: bound gives form E, no read-back an empty line, several devices form D for
    // any row, otherwise C for type rows and B for the rest.
    if (w.bound) return formE(target.head, name);
    if (!w.readBack) return {};
    if (pass == Pass::SeveralDevices) return formD(target.head, name, *w.readBack);
    return isTypeRow(row) ? formC(target.head, name, *w.readBack)
                          : formB(target.head, name, *w.readBack);
}

RowWrite WriteRules::writeRow(const Target& target, int row, Pass pass) {
    rowProperty_.reset();  // a new row, perhaps of another device
    RowWrite w;
    const int channel = channelOfRow(row);
    using model::RowKind;
    switch (model::rowKind(row)) {
        case RowKind::DiConfig:
            w = writeButtonFunctions(row);
            break;
        case RowKind::NvType1:
            w = writeType(target, row, channel, false);
            break;
        case RowKind::NvType2:
            w = writeType(target, row, channel, true);
            break;
        case RowKind::DeviceType:
            w = writeDeviceType(target, row, channel);
            break;
        default:
            w = writeValue(row, catalogue_.CpTable[row].CpRef);
            break;
    }
    w.logLine = line(target, row, pass, w);
    return w;
}

RowWrite WriteRules::writeVariable(const Target& target, int row, const std::string& text) {
    const int index = catalogue_.NviTable[row].NviIndex;
    RowWrite w;
    // Releasing the hold and setting the value share one statement, so a retry repeats both.
    statement(policy_, [&] {
        auto variable = target.variables->Item(index);
        variable->monitor.hold = false;
        variable->SetValue(text);
    });
    statement(policy_, [&] { w.readBack = target.variables->Item(index)->Value(); });
    if (w.readBack) w.logLine = formA(target.head, catalogue_.NviTable[row].NviName, *w.readBack);
    return w;
}

}  // namespace transfer::rules
