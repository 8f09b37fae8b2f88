// Values as formatted text: properties and their elements, references, bindings and type
// changes, and the device behaviour hook.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/error.h"
#include "platform/core/sqlite_db.h"
#include "platform/netdb/values/value_types.h"
#include "platform/registry/registry.h"
#include "tests/support/test_home.h"

using netdb::testing::TestHome;
namespace errc = platform::errc;

// A reference names a property by its holder: F:n for a block, N:n for a network variable, or no
// holder for the device itself, followed by the C: pair. Reference() must return exactly the text
// used to find the property.
TEST(NetdbValues, PropertiesByReferenceOfBlockVariableAndDevice) {
    TestHome home;
    auto dev = home.addDevice("Net", "Sub", "Dev", TestHome::miniXif());
    struct Case {
        const char* ref;
        const char* name;
    } found[] = {
        {"F:0/C:3:40", "UCPTspMinValue"},
        {"F:2/C:3:39", "UCPTenoceanID"},
        {"N:5/C:0:23", "SCPTminRnge"},
        {"C:3:40", "UCPTspMinValue"},
    };
    for (auto& c : found) {
        auto cp = netdb::propertyByReference(*dev, c.ref);
        EXPECT_EQ(cp->Name(), c.name) << c.ref;
        EXPECT_EQ(cp->Reference(), c.ref);
    }
    EXPECT_NE(netdb::propertyByReference(*dev, "C:3:40").get(),
              netdb::propertyByReference(*dev, "F:0/C:3:40").get())
        << "the device's own property is not the node object's";
    // Each bad reference must throw: an unknown holder letter, a pair with its numbers swapped, a
    // pair with only one number, a holder that has no such property, and trailing text.
    for (const char* bad :
         {"X:0/C:3:40", "F:0/C:40:3", "F:0/C:3", "F:3/C:3:40", "N:6/C:0:23", "F:0/C:3:40x"})
        EXPECT_THROW(netdb::propertyByReference(*dev, bad), platform::Error) << bad;
}

// This property holds four elements. Value is the whole array as text, and splitArray cuts it into
// the same four parts, which Element reads by 0-based position, so Element(3) is the last one.
TEST(NetdbValues, ArrayPropertyExposesWholeValueAndElements) {
    TestHome home;
    auto dev = home.addDevice("Net", "Sub", "Dev", TestHome::miniXif());
    auto cp = netdb::propertyByReference(*dev, "F:0/C:3:71");
    ASSERT_EQ(cp->Elements(), 4);
    std::string before = cp->Value();
    auto parts = netdb::values::splitArray(before);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(cp->Element(3), parts[3]);

    // Setting element 1 stores its canonical form: "3,5" is parsed as SNVT_time_sec with ',' as
    // the decimal separator and formatted back, and that is what Element returns.
    cp->SetElement(1, "3,5");
    EXPECT_EQ(cp->Element(1),
              netdb::values::format("SNVT_time_sec",
                                    netdb::values::parse("SNVT_time_sec", "3,5", ','), ','));
    EXPECT_EQ(cp->Element(0), parts[0]) << "other elements stay";

    // Out of range elements, wrong element counts and several elements at once change nothing.
    std::string now = cp->Value();
    // Each bad call must throw and leave the whole value identical: Element(4) is one past the
    // last, -1 is negative, "1;2" gives two elements where one is expected, and "1,0;2,0" gives
    // two where four are needed.
    for (auto bad : std::vector<std::function<void()>>{
             [&] { cp->Element(4); }, [&] { cp->SetElement(-1, "1"); },
             [&] { cp->SetElement(0, "1;2"); }, [&] { cp->SetValue("1,0;2,0"); }}) {
        EXPECT_THROW(bad(), platform::Error);
        EXPECT_EQ(cp->Value(), now);
    }
    // A template keeps its presets when a device's value changes.
    auto preset =
        dev->Template()->UnifexObjects().Item(1)->ConfigProperties().Item("UCPTlongPressTime");
    // before was taken ahead of SetElement, so the template's preset of the same name still holds
    // the original text.
    EXPECT_EQ(preset->Value(), before);
}

// The error must be kInvalidValue and name both the refused text and the property's type; the
// stored value stays as it was.
TEST(NetdbValues, BadValueIsRefusedNamingValueAndTypeAndChangesNothing) {
    TestHome home;
    auto dev = home.addDevice("Net", "Sub", "Dev", TestHome::miniXif());
    auto cp = netdb::propertyByReference(*dev, "F:0/C:3:40");
    std::string before = cp->Value();
    try {
        cp->SetValue("warm");
        FAIL() << "accepted";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number, errc::kInvalidValue);
        EXPECT_NE(e.description.find("warm"), std::string::npos) << e.description;
        EXPECT_NE(e.description.find("SNVT_temp_p"), std::string::npos) << e.description;
    }
    EXPECT_EQ(cp->Value(), before);
    // Network variable 5 refuses the same text.
    EXPECT_THROW(dev->Interface().NetworkVariables().Item(5)->SetValue("warm"), platform::Error);
}

// The home is made with '.', and the first read shows it. Each Value call reads the registry
// setting anew, so changing sDecimal in the same registry file takes effect without reopening
// anything.
TEST(NetdbValues, DecimalSeparatorFollowsTheUserSettingAtEachAccess) {
    TestHome home(".");
    auto dev = home.addDevice("Net", "Sub", "Dev", TestHome::miniXif());
    auto nv = dev->Interface().NetworkVariables().Item(5);
    EXPECT_NE(nv->Value().find('.'), std::string::npos) << nv->Value();
    platform::Registry reg(home.path() / "registry.db");
    reg.setString(platform::Hive::User, "Control Panel\\International", "sDecimal", ",");
    EXPECT_NE(nv->Value().find(','), std::string::npos) << nv->Value();
    reg.deleteValue(platform::Hive::User, "Control Panel\\International", "sDecimal");
    nv->SetValue("22,5");  // "," when the setting is missing
    EXPECT_NE(nv->Value().find("22,5"), std::string::npos) << nv->Value();
}

// Connect records the binding at both ends, and the Target of out's first connection is peer.
// While bound, changing the type by name or by index throws at once.
TEST(NetdbValues, BindingsAndTypeChangeRefusedWhileBound) {
    TestHome home;
    auto a = home.addDevice("Net", "Sub", "A", TestHome::miniXif());
    auto b = home.addDevice("Net", "Sub", "B", TestHome::miniXif());
    auto out = a->Interface().NetworkVariables().Item(23);
    auto peer = b->Interface().NetworkVariables().Item(23);
    EXPECT_EQ(out->Connections().Count(), 0);
    out->Connect(peer);
    EXPECT_EQ(out->Connections().Count(), 1);
    EXPECT_EQ(peer->Connections().Count(), 1) << "both ends see the binding";
    EXPECT_EQ(out->Connections().Item(1)->Target().get(), peer.get());

    std::string type = out->TypeName();
    EXPECT_THROW(out->SetTypeName("SNVT_lux"), platform::Error);
    EXPECT_THROW(out->SetTypeIndex(79), platform::Error);
    out->Commit();  // nothing pending: nothing happens
    EXPECT_EQ(out->TypeName(), type);

    // Disconnect reports 1 for the single binding it removed, and peer's side is cleared as well.
    EXPECT_EQ(out->Disconnect(), 1);
    EXPECT_EQ(peer->Connections().Count(), 0);
    // While unbound, SetTypeName only records a pending type; Commit applies it and checks the
    // binding again at that moment, so the rebind below makes the commit fail.
    out->SetTypeName("SNVT_lux");
    EXPECT_EQ(out->TypeName(), type) << "pending until commit";
    peer->Connect(out);  // bound again before the commit
    EXPECT_THROW(out->Commit(), platform::Error);
    EXPECT_EQ(out->TypeName(), type);
    peer->Disconnect();
    out->Commit();  // the failed commit dropped the pending type
    EXPECT_EQ(out->TypeName(), type);
    out->SetTypeName("SNVT_lux");
    out->Commit();
    EXPECT_EQ(out->TypeName(), "SNVT_lux");
    // A committed type change resets the value to the new type's default, formatted with ','.
    EXPECT_EQ(out->Value(),
              netdb::values::format("SNVT_lux", netdb::values::defaultValue("SNVT_lux"), ','));
    EXPECT_EQ(peer->TypeName(), type) << "only the committed variable changed";
}

namespace {
// Records each hook call as text: read or write, the device name, then the variable index when
// nvIndex is 0 or more, otherwise the property reference. With refuseWrites set, beforeAccess
// throws kDevice for writes, which stops the write before anything is stored.
struct RecordingBehaviour : netdb::DeviceBehaviour {
    std::vector<std::string> log;
    bool refuseWrites = false;
    void beforeAccess(const netdb::ValueAccess& a) override {
        bool write = a.kind == netdb::ValueAccess::Kind::WriteNv ||
                     a.kind == netdb::ValueAccess::Kind::WriteCp;
        log.push_back(std::string(write ? "write " : "read ") + a.device.Name() + " " +
                      (a.nvIndex >= 0 ? std::to_string(a.nvIndex) : a.reference));
        if (write && refuseWrites)
            throw platform::Error(errc::kDevice, "sim", "The device does not answer");
    }
    // Logs the canonical text that the store kept.
    void afterWrite(const netdb::ValueAccess& a, const std::string& canonical) override {
        log.push_back("stored " + a.device.Name() + " " + canonical);
    }
};
}  // namespace

// One read of cp and one write of variable 5 give exactly three entries: read, write, then stored
// with the canonical value. The template's preset read adds none.
TEST(NetdbValues, DeviceBehaviourSeesEveryDeviceValueAccessAndMayRefuse) {
    TestHome home;
    auto dev = home.addDevice("Net", "Sub", "Dev", TestHome::miniXif());
    auto sim = std::make_shared<RecordingBehaviour>();
    home.server().SetDeviceBehaviour(sim);
    auto cp = netdb::propertyByReference(*dev, "F:0/C:3:40");
    auto nv = dev->Interface().NetworkVariables().Item(5);
    cp->Value();
    nv->SetValue("20,0");
    dev->Template()->Interface().NetworkVariables().Item(5)->Value();  // presets bypass the hook
    ASSERT_EQ(sim->log.size(), 3u);
    EXPECT_EQ(sim->log[0], "read Dev F:0/C:3:40");
    EXPECT_EQ(sim->log[1], "write Dev 5");
    EXPECT_EQ(sim->log[2].rfind("stored Dev ", 0), 0u);

    std::string before = nv->Value();
    sim->refuseWrites = true;
    EXPECT_THROW(nv->SetValue("25,0"), platform::Error);
    sim->refuseWrites = false;
    EXPECT_EQ(nv->Value(), before) << "a refused write changes nothing";
}

// readTogether runs the callable inside one read of the database, so a rename made through a
// second connection is not seen until that read ends.
TEST(NetdbValues, ReadsTogetherSeeOneStateAndAWriteInsideIsStoredAtOnce) {
    TestHome home;
    auto dev = home.addDevice("Net", "Sub", "Dev", TestHome::miniXif());
    auto cp = netdb::propertyByReference(*dev, "F:0/C:3:40");
    auto nv = dev->Interface().NetworkVariables().Item(5);
    auto store = dev->store();
    // Another process's connection to the same database.
    platform::SqliteDb other(netdb::Store::databaseFile(home.path()));
    auto rename = [&](const std::string& name) {
        other.prepare("UPDATE cp SET name = ? WHERE id = ?").bind(1, name).bind(2, cp->id()).run();
    };
    const std::string name = cp->Name();
    store->readTogether([&] {
        EXPECT_EQ(cp->Name(), name);
        rename("Renamed");
        EXPECT_EQ(cp->Name(), name) << "one state for the whole read";
        nv->SetValue("25,0");  // the read ends for the write and starts again after it
        auto written = other.prepare("SELECT value FROM nv WHERE id = ?");
        written.bind(1, nv->id());
        ASSERT_TRUE(written.step());
        // The nv table keeps the parsed form rather than the text as typed, and the second
        // connection sees it while readTogether is still running.
        EXPECT_EQ(written.text(0), netdb::values::parse(nv->TypeName(), "25,0", ','))
            << "the write is stored before the read ends";
        // The read started again after the write, so the earlier rename is now seen.
        EXPECT_EQ(cp->Name(), "Renamed");
    });
    rename("Again");
    EXPECT_EQ(cp->Name(), "Again") << "no transaction is left open";
    nv->SetValue("20,0");
}
