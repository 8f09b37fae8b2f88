// Parameter files through the main window's File menu: a saved file holds the records of the
// layout byte for byte, loading another device's file marks exactly the fields that differ
// (bound outputs refused with a log line, nothing written to the device), and a file that
// cannot be read is refused whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "editor/change_marks.h"
#include "features/parfile/parameter_files.h"
#include "model/button_codes.h"
#include "model/change_set.h"
#include "platform/core/paths.h"
#include "platform/netdb/app_device.h"
#include "platform/netdb/config_property.h"
#include "platform/netdb/network_variable.h"
#include "platform/ui/headless.h"
#include "platform/ui/input.h"
#include "plugin/api/qbx_plugin_api.h"
#include "plugin/registration/resource_folder.h"
#include "tests/support/plugin_session.h"
#include "tests/support/temp_folder.h"
#include "text/texts.h"

namespace features {
namespace {

namespace fs = std::filesystem;

// A value record as the layout defines it: type 8, the length and the text, little-endian.
std::string textRecord(const std::string& cp1252) {
    const auto n = cp1252.size();
    return std::string("\x08\x00", 2) + static_cast<char>(n & 0xFF) + static_cast<char>(n >> 8) +
           cp1252;
}
const std::string kEmptyRecord("\x00\x00", 2);

// The byte offsets where the records of a file begin.
std::vector<size_t> recordStarts(const std::string& bytes) {
    std::vector<size_t> starts;
    for (size_t at = 0; at + 2 <= bytes.size() && starts.size() < 106;) {
        starts.push_back(at);
        const bool text = bytes[at] == 8;
        at += 2;
        if (text)
            at += 2 + (static_cast<unsigned char>(bytes[at]) |
                       static_cast<unsigned char>(bytes[at + 1]) << 8);
    }
    return starts;
}

class ParameterFilesTest : public test_support::PlugInSession {
  protected:
    ParameterFilesTest() {
        plugin::AddUserTypesToCatalogue();
        addDevice("A");
        addDevice("B");
        director = std::make_unique<plugin::QBXPlugInAPI>();
        director->setNetworkName("Demo");  // the simulator runs on the opened service
        startSimulator();
    }

    void open(const std::string& device) {
        openDevice(device);
        main().show();
    }
    std::shared_ptr<netdb::ConfigProperty> property(int row) {
        return session().GetCpByTypeIndex(session().catalogue.CpTable[row].CpRef);
    }
    void save(const fs::path& file) {
        ui::headless().answerFile(file.string());
        ui::chooseMenu(main().mnuParameter_speichern);
    }
    void load(const fs::path& file) {
        ui::headless().answerFile(file.string());
        ui::chooseMenu(main().mnuParameter_laden);
    }
    bool marked(const model::Field& f) { return session().changes.isMarked(f); }
    std::vector<std::string> logLines() {
        auto& log = main().controlAs<ui::ListView>("lstLog");
        std::vector<std::string> lines;
        for (int i = 1; i <= log.itemCount(); ++i) lines.push_back(log.item(i).text);
        return lines;
    }
    std::vector<std::string> logLinesWith(const std::string& part) {
        std::vector<std::string> found;
        for (const auto& l : logLines())
            if (l.find(part) != std::string::npos) found.push_back(l);
        return found;
    }

    test_support::TempFolder folder{"parfiles"};
    fs::path dir = folder.path();
};

TEST_F(ParameterFilesTest, ASavedFileHoldsTheRecordsOfTheLayoutByteForByte) {
    open("A");
    auto& cat = session().catalogue;
    for (int r = 0; r < cat.CpCount; ++r) cat.CpTable[r].CpValue.clear();  // never read
    const std::string longText(300, 'x');  // its length needs the high byte
    struct RowValue {
        int row;
        std::string value;
    };
    for (const auto& v :
         {RowValue{0, "18,5"}, RowValue{5, "Büro 1 °C"}, RowValue{6, "1,0;2,0;2,0;2,0"},
          RowValue{12, "SET_NUL 0,0 0,0"}, RowValue{97, longText}})
        cat.CpTable[v.row].CpValue = v.value;
    for (int j = 0; j < 9; ++j) property(10)->SetElement(j, std::to_string(j + 1) + ",0,0,1c");

    // Records 0 to 9 are rows 0 to 9, 10 to 18 the elements of row 10, 19 to 105 rows 11 to 97.
    struct Golden {
        int record;
        std::string cp1252;
    };
    const Golden golden[] = {
        {0, "18,5"},
        {5,
         "B\xFCro 1 \xB0"
         "C"},
        {6, "1,0;2,0;2,0;2,0"},
        {10, "1,0,0,1c"},
        {11, "2,0,0,1c"},
        {12, "3,0,0,1c"},
        {13, "4,0,0,1c"},
        {14, "5,0,0,1c"},
        {15, "6,0,0,1c"},
        {16, "7,0,0,1c"},
        {17, "8,0,0,1c"},
        {18, "9,0,0,1c"},
        {20, "SET_NUL 0,0 0,0"},
        {105, longText},
    };
    std::string expected;
    for (int record = 0; record < 106; ++record) {
        std::string bytes = kEmptyRecord;
        for (const auto& g : golden)
            if (g.record == record) bytes = textRecord(g.cp1252);
        expected += bytes;
    }
    ASSERT_EQ(expected.substr(expected.size() - 304, 4), std::string("\x08\x00\x2C\x01", 4));

    const fs::path file = dir / "A.par";
    save(file);
    EXPECT_EQ(platform::readFile(file), expected);
    const auto& request = ui::headless().fileDialogs().back().request;
    EXPECT_EQ(request.kind, ui::FileDialogKind::Save);
    EXPECT_EQ(request.title, "Parameter(nci) speichern");
    EXPECT_EQ(request.filter, "Parameter (*.par)|*.par");
    EXPECT_EQ(request.initDir, (home.platformFolder() / "PlugIns/Korvane/MBX-440").string());
    EXPECT_TRUE(request.flags & ui::cdlOFNOverwritePrompt);

    // Saving again replaces the file; a folder that does not exist is a logged failure.
    cat.CpTable[0].CpValue = "19,5";
    save(file);
    EXPECT_EQ(platform::readFile(file).substr(0, 8), textRecord("19,5"));
    const fs::path nowhere = dir / "missing" / "A.par";
    save(nowhere);
    EXPECT_FALSE(fs::exists(nowhere));
    EXPECT_EQ(logLinesWith(nowhere.string()).size(), 1u);
    EXPECT_TRUE(ui::headless().boxes().empty());
}

class LoadTest : public ParameterFilesTest {
  protected:
    // Device A differs from B (both start with the template's values) in rows 0 and 16 and in
    // button 1 and 2 of channel 3; its file is saved from A's window.
    LoadTest() {
        open("A");
        const std::string& sep = session().view.environment.DecimalSeparator;
        for (int row : kChangedRows) {
            auto cp = property(row);
            cp->SetValue(model::numberToText(model::numberFromText(cp->Value(), sep) + 1, sep));
        }
        elementOfB = property(10)->Element(3);
        property(10)->SetElement(3, "3,23,64,0");
        open("A");  // reads the values
        save(fileOfA);
        open("B");
    }

    static constexpr int kChangedRows[] = {0, 16};
    const fs::path fileOfA = dir / "A.par";
    std::string elementOfB;
};

TEST_F(LoadTest, AnotherDevicesFileMarksExactlyTheFieldsThatDiffer) {
    ASSERT_EQ(elementOfB, "3,4,0,0");  // the buttons 1 and 2 of channel 3 differ
    auto& cat = session().catalogue;
    std::vector<std::string> deviceValues;
    for (int row = 0; row < cat.CpCount; ++row) deviceValues.push_back(property(row)->Value());
    // Channel 1's first multi output is bound: its type and the channel's device type stay.
    session().DeviceVariables->Item(cat.NvoTable[model::channelNvoRow(1, 2)].NvoIndex)->Connect();
    ASSERT_TRUE(session().changes.markedCpRows().empty());

    load(fileOfA);

    EXPECT_EQ(session().changes.markedCpRows(), (std::vector<int>{0, 10, 16}));
    for (int row = 0; row < cat.CpCount; ++row) {
        // Loading writes nothing to the device and leaves the device's values in the catalogue.
        EXPECT_EQ(property(row)->Value(), deviceValues[row]) << row;
        EXPECT_EQ(cat.CpTable[row].CpValue, deviceValues[row]) << row;
    }
    EXPECT_EQ(property(10)->Element(3), elementOfB);
    EXPECT_EQ(main().txtNcielement[3].text(), "3,23,64,0");
    for (int j = 0; j < 9; ++j) EXPECT_EQ(marked(model::txtNcielement(j)), j == 3) << j;
    // The lists of button 1 show the loaded code's mode and function.
    EXPECT_EQ(main().cmb_display[model::modeListIndex(3, 1)].listIndex(), 3);
    EXPECT_EQ(main().cmb_display[model::functionListIndex(3, 1)].listIndex(), 3);
    EXPECT_TRUE(main().cmdApply.enabled());
    const std::string refused = "Floor 1 : B :   ";
    const std::string bound = " " + text::MainTexts[text::main::kSnvtTypeBound];
    EXPECT_EQ(logLinesWith(refused).size(), 2u);
    EXPECT_EQ(logLinesWith(refused + "SCPTnvType" + bound).size(), 1u);
    EXPECT_EQ(logLinesWith(refused + "UCPTdeviceType" + bound).size(), 1u);

    // Loading the device's own values over the pending ones clears every mark.
    const fs::path fileOfB = dir / "B.par";
    save(fileOfB);
    load(fileOfB);
    EXPECT_TRUE(session().changes.markedCpRows().empty());
}

TEST_F(LoadTest, AFileWithTheOtherSeparatorIsConvertedWithoutTheBindingCheck) {
    auto& cat = session().catalogue;
    session().DeviceVariables->Item(cat.NvoTable[model::channelNvoRow(1, 2)].NvoIndex)->Connect();
    const std::string sunblindOfA =
        parfile::decode(platform::readFile(fileOfA)).values.rows[12].value();
    ASSERT_NE(sunblindOfA.find(','), std::string::npos);
    session().view.environment.DecimalSeparator = ".";  // the file was saved with ","

    load(fileOfA);

    std::string converted = sunblindOfA;
    std::replace(converted.begin(), converted.end(), ',', '.');
    EXPECT_EQ(main().txtnci[12].text(), converted);
    EXPECT_EQ(main().txtNcielement[3].text(), "3,23,64,0") << "elements are never converted";
    EXPECT_TRUE(logLinesWith("Floor 1 : B :   ").empty()) << "no binding check";
}

// A loaded element that differs from the device's gives its mark to the mode and function lists
// of every button of its channel; an element equal to the device's leaves them unmarked.
TEST_F(LoadTest, TheButtonListsOfALoadedElementCarryItsMark) {
    load(fileOfA);
    for (int element : {3, 4}) {
        const bool marked = element == 3;  // only element 3 differs between A and B
        for (int b = 0; b < model::kButtonCount; ++b) {
            EXPECT_EQ(main().cmb_display[model::modeListIndex(element, b)].foreColor(),
                      editor::markColour(marked))
                << "element " << element << ", mode list of button " << b;
            EXPECT_EQ(main().cmb_display[model::functionListIndex(element, b)].foreColor(),
                      editor::markColour(marked))
                << "element " << element << ", function list of button " << b;
        }
    }
}

TEST_F(LoadTest, AFileThatCannotBeReadChangesNoField) {
    const std::string good = platform::readFile(fileOfA);
    const auto starts = recordStarts(good);
    ASSERT_EQ(starts.size(), 106u);
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"105 records", good.substr(0, starts[105])},
        {"the last text cut off", good.substr(0, good.size() - 1)},
        {"a last record of type 3", good.substr(0, starts[105]) + std::string("\x03\x00", 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / "bad.par";
        { std::ofstream(file, std::ios::binary) << c.bytes; }
        ui::headless().clear();
        load(file);
        EXPECT_TRUE(session().changes.markedCpRows().empty());
        EXPECT_EQ(main().txtNcielement[3].text(), elementOfB);
        for (int row : kChangedRows)
            EXPECT_EQ(main().txtnci[row].text(), session().catalogue.CpTable[row].CpValue);
        ASSERT_EQ(ui::headless().boxes().size(), 1u);
        EXPECT_EQ(ui::headless().boxes()[0].request.text,
                  text::MainTexts[text::main::kNotAParameterFile] + file.string());
        EXPECT_FALSE(logLinesWith(file.string()).empty());
    }
}

TEST_F(LoadTest, ALongerFileLoadsItsRecordsAndIgnoresTheRest) {
    const fs::path file = dir / "longer.par";
    {
        std::ofstream(file, std::ios::binary)
            << platform::readFile(fileOfA) << textRecord("from a later version");
    }
    load(file);
    EXPECT_TRUE(ui::headless().boxes().empty());
    EXPECT_EQ(session().changes.markedCpRows(), (std::vector<int>{0, 10, 16}));
}

}  // namespace
}  // namespace features
