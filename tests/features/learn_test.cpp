// Teaching a channel its sensor: the ID typed in, or the device's learn request answered by the
// sensor's button while frmState waits (copying nvoLearnID where the device has it, the
// recommissioning message where it has not), cancelling, a device that never answers, and the
// dialog refused while the channel's device type is not yet written.

#include <gtest/gtest.h>

#include "editor/status_panels.h"
#include "features/learn/einlernen.h"
#include "features/learn/frm_state.h"
#include "model/change_set.h"
#include "model/value_text.h"
#include "platform/netdb/values/value_types.h"
#include "platform/ui/headless.h"
#include "tests/features/live_device.h"
#include "text/texts.h"

namespace features {
namespace {

constexpr int kChannel = 2;
// Channel rows lie nine apart from channel 0's sensor ID at row 22, so channel 2's is 22 + 9 × 2 =
// 40.
constexpr int kIdRow = 22 + 9 * kChannel;
const std::string kDeviceOfLine = "Floor 1 : Office";

class LearnTest : public testing::LiveDeviceTest {
  protected:
    // The variant decides whether the device reports nvoLearnID; LearnWithoutLearnIdTest passes 8.
    explicit LearnTest(int variant = 9) : LiveDeviceTest(variant) {
        open();
        showChannel(kChannel);
    }
    // Typed over the whole text of a field, as after selecting it.
    static void typeOver(ui::TextBox& field, const std::string& keys) {
        ui::focus(field);
        field.setSelStart(0);
        // Selecting the whole text first makes the typed keys replace the field's content rather
        // than add to it.
        field.setSelLength(static_cast<int>(field.text().size()));
        ui::typeKeys(field, keys);
    }
    // Opens the dialog of the channel and, in it, asks for the learn-in by button; `wait` runs
    // in the status window.
    void learnByButton(std::function<void(frmState&)> wait) {
        // The handlers are registered before the click that shows the dialogs. Manuell[0] chooses
        // the button way, and Apply then starts the wait in frmState.
        ui::whenShown("Einlernen", [](ui::Form& f) {
            auto& dlg = static_cast<Einlernen&>(f);
            ui::click(dlg.Manuell[0]);
            ui::click(dlg.Uebertragen);
        });
        ui::whenShown("frmState", [wait](ui::Form& f) { wait(static_cast<frmState&>(f)); });
        ui::click(form->bt_learn[kChannel]);
    }
    std::string learnBit() {
        // The channel's bit in the value of the first NviTable row, as text: "1" while the device
        // waits for a press.
        return model::StateBit(variable(session().catalogue.NviTable[0].NviIndex)->Value(), false,
                               kChannel);
    }
    int linesStartingWith(const std::string& head) {
        int n = 0;
        // rfind with position 0 matches only at the start, so this counts lines beginning with
        // `head`.
        for (const auto& l : logLines()) n += l.rfind(head, 0) == 0;
        return n;
    }
    std::string sensorIdOnDevice() {
        return session().GetCpByTypeIndex(session().catalogue.CpTable[kIdRow].CpRef)->Value();
    }
    const std::vector<ui::ShownMessageBox>& boxes() { return ui::headless().boxes(); }
    static bool windowOpen(const std::string& name) {
        const ui::Form* f = ui::findForm(name);
        return f && f->isLoaded();
    }
};

TEST_F(LearnTest, TypedBytesAreNormalisedWrittenAndLogged) {
    ui::whenShown("Einlernen", [](ui::Form& f) {
        auto& dlg = static_cast<Einlernen&>(f);
        // Online: both ways offered, none chosen, the bytes disabled; Apply without a way stays.
        EXPECT_TRUE(dlg.Manuell[0].enabled());
        EXPECT_FALSE(dlg.Manuell[0].value() || dlg.Manuell[1].value());
        EXPECT_FALSE(dlg.txtSensorIDeingabe[0].enabled());
        ui::click(dlg.Uebertragen);
        // Apply without a chosen way leaves the dialog open.
        EXPECT_TRUE(dlg.isLoaded());

        ui::click(dlg.Manuell[1]);
        EXPECT_TRUE(dlg.txtSensorIDeingabe[0].enabled());
        EXPECT_EQ(dlg.txtSensorIDeingabe[0].backColor(), 0x80000009u);
        // Input is uppercased, non-hex keys are dropped and each field keeps two characters.
        // "2aG." gives "2A", "0b7" gives "0B", and the emptied third field is sent as "0", making
        // "1,2A,0,0B".
        typeOver(dlg.txtSensorIDeingabe[0], "1");
        typeOver(dlg.txtSensorIDeingabe[1], "2aG.");
        typeOver(dlg.txtSensorIDeingabe[2], "{BACKSPACE}");
        typeOver(dlg.txtSensorIDeingabe[3], "0b7");
        EXPECT_EQ(dlg.txtSensorIDeingabe[1].text(), "2A");
        EXPECT_EQ(dlg.txtSensorIDeingabe[3].text(), "0B");
        ui::click(dlg.Uebertragen);
    });
    ui::click(form->bt_learn[kChannel]);

    EXPECT_EQ(session().catalogue.CpTable[kIdRow].CpValue, "1,2A,0,0B");
    EXPECT_EQ(form->txtnci[kIdRow].text(), "1,2A,0,0B");
    EXPECT_EQ(form->lbl_sensorID[kIdRow].caption(), "1,2A,0,0B");
    // The value was written to the device, so it is not left marked as a pending change.
    EXPECT_FALSE(session().changes.isMarked(model::txtnci(kIdRow)));
    EXPECT_TRUE(logged(kDeviceOfLine + " :   UCPTenoceanID  =  " + sensorIdOnDevice()));
    EXPECT_FALSE(windowOpen("Einlernen"));
}

TEST_F(LearnTest, OfflineOnlyTheTypedWayAndAChangedDeviceTypeBlocksTheDialog) {
    session().changes.setMark(model::cmb_display(editor::kDeviceTypeList + kChannel), true);
    // While the channel's device type is marked as changed, the button shows a message instead of
    // opening the dialog.
    ui::click(form->bt_learn[kChannel]);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].request.text, text::LearnTexts[text::learn::kDeviceChanged]);
    session().changes.setMark(model::cmb_display(editor::kDeviceTypeList + kChannel), false);

    // With the state panel reading offline, only the typed way stays enabled.
    form->PlugInStatus.setPanelText(editor::kPanelState, "Cnfg Offline");
    bool offered = true;
    ui::whenShown("Einlernen", [&offered](ui::Form& f) {
        auto& dlg = static_cast<Einlernen&>(f);
        offered = dlg.Manuell[0].enabled();
        EXPECT_TRUE(dlg.Manuell[1].enabled());
        ui::click(dlg.Abbrechen);
    });
    ui::click(form->bt_learn[kChannel]);
    EXPECT_FALSE(offered);
    // No further message came from the offline attempt.
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(LearnTest, ASecondTerminalsButtonPressCopiesTheLearntIdWhereTheDeviceReportsIt) {
    std::string waiting;
    learnByButton([&](frmState& state) {
        // Sampled while frmState waits: the device has set the bit.
        waiting = learnBit();
        ui::advance(3000);
        EXPECT_EQ(state.lblTxt.caption(), "Press button");
        EXPECT_EQ(state.ProgressFile.value(), 3);
        EXPECT_TRUE(state.isLoaded());
        // Pressed as `qbx sim learn` does from another process: through the database.
        settings().queuePress(device->id(), kChannel,
                              netdb::values::parse("UNVT_str_hex4", "01,8A,2B,3C", '.'));
        ui::advance(3000);
    });
    EXPECT_EQ(waiting, "1");
    EXPECT_EQ(learnBit(), "0");
    EXPECT_FALSE(windowOpen("frmState"));
    const std::string learnt = form->txtNvo[model::kNvoLearnIdRow].text();
    EXPECT_FALSE(learnt.empty());
    EXPECT_EQ(session().catalogue.CpTable[kIdRow].CpValue, learnt);
    EXPECT_EQ(sensorIdOnDevice(), learnt);
    EXPECT_TRUE(logged(text::MainTexts[text::main::kWritingNetworkVariables]));
    EXPECT_EQ(linesStartingWith(kDeviceOfLine + ":  nviLearn = "), 1);
    EXPECT_TRUE(logged(kDeviceOfLine + " :   UCPTenoceanID  =  " + sensorIdOnDevice()));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(LearnTest, ADeviceThatNeverClearsTheBitWaitsUntilCancelled) {
    learnByButton([&](frmState& state) {
        ui::advance(120000);
        EXPECT_TRUE(state.isLoaded());
        EXPECT_EQ(learnBit(), "1");
        ui::click(state.Abbruch);
    });
    EXPECT_FALSE(windowOpen("frmState"));
    EXPECT_EQ(learnBit(), "0");
    // The cancel writes nviLearn a second time to clear the bit, hence two write lines and two
    // nviLearn lines.
    EXPECT_EQ(linesStartingWith(text::MainTexts[text::main::kWritingNetworkVariables]), 2);
    EXPECT_EQ(linesStartingWith(kDeviceOfLine + ":  nviLearn = "), 2);
    // After the cancel, nvi 0's field matches the catalogue value and is not marked.
    EXPECT_FALSE(session().changes.isMarked(model::txtNvi(0)));
    EXPECT_EQ(session().catalogue.NviTable[0].NviValue, form->txtNvi[0].text());
}

class LearnWithoutLearnIdTest : public LearnTest {
  protected:
    LearnWithoutLearnIdTest() : LearnTest(8) {}
};

TEST_F(LearnWithoutLearnIdTest, TheAutomaticPressEndsWithTheRecommissioningMessage) {
    // The device presses by itself 3000 ms into the wait, well within the 8000 ms advanced.
    changeDevice([](auto& d) { d.autoPressMs = 3000; });
    const std::string before = session().catalogue.CpTable[kIdRow].CpValue;
    learnByButton([](frmState&) { ui::advance(8000); });
    EXPECT_EQ(learnBit(), "0");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].request.text, text::LearnTexts[text::learn::kRecommission]);
    // Without nvoLearnID nothing is copied: the sensor ID row and the log stay unchanged, and only
    // the recommissioning message is shown.
    EXPECT_EQ(session().catalogue.CpTable[kIdRow].CpValue, before);
    EXPECT_EQ(linesStartingWith(kDeviceOfLine + " :   UCPTenoceanID"), 0);
}

}  // namespace
}  // namespace features
