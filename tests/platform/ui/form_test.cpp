// Form lifecycle, modal forms driven by queued steps, control arrays and timers.

#include <string>
#include <vector>

#include "ui_fixture.h"

namespace {

// The form logs each of its events. Ok only hides the form, and Abbrechen unloads it. refuse is
// handed back as QueryUnload's cancel, so setting it to 1 keeps the form loaded.
struct Dialog : ui::Form {
    explicit Dialog(std::vector<std::string>& log) : ui::Form("Einlernen"), log(log) {
        onLoad = [this] { this->log.push_back("Load"); };
        onResize = [this] { this->log.push_back("Resize"); };
        onActivate = [this] { this->log.push_back("Activate"); };
        onQueryUnload = [this](int& cancel, int mode) {
            this->log.push_back("QueryUnload" + std::to_string(mode));
            cancel = refuse;
        };
        onUnload = [this](int&) { this->log.push_back("Unload"); };
        Abbrechen.onClick = [this] { unload(); };
        Ok.onClick = [this] { hide(); };
    }
    std::vector<std::string>& log;
    ui::CommandButton Ok{this, "Ok"};
    ui::CommandButton Abbrechen{this, "Abbrechen"};
    int refuse = 0;
};

// The first modal show ends when the queued step clicks Ok and hides the form, which stays loaded.
// The second ends by unloading. The log has Load and Resize once, Activate for each show, then
// QueryUnload with mode 1 for an unload from code.
TEST_F(UiTest, ModalShowReturnsWhenAQueuedStepHidesOrUnloadsTheForm) {
    std::vector<std::string> log;
    Dialog dlg(log);
    // whenShown queues a step for the form with this name. The step runs once the modal loop is
    // idle.
    ui::whenShown("Einlernen", [](ui::Form& f) { ui::click(f.control("Ok")); });
    dlg.show(ui::vbModal);
    EXPECT_FALSE(dlg.visible());
    EXPECT_TRUE(dlg.isLoaded());

    ui::whenShown("Einlernen", [](ui::Form& f) { ui::click(f.control("Abbrechen")); });
    dlg.show(ui::vbModal);
    EXPECT_FALSE(dlg.isLoaded());
    EXPECT_EQ(log, (std::vector<std::string>{"Load", "Resize", "Activate", "Activate",
                                             "QueryUnload1", "Unload"}));
}

// A modal show with no queued step throws an error naming the form instead of waiting forever. The
// form is no longer modal afterwards.
TEST_F(UiTest, ModalFormWithoutQueuedStepFailsInsteadOfHanging) {
    std::vector<std::string> log;
    Dialog dlg(log);
    try {
        dlg.show(ui::vbModal);
        FAIL() << "the idle modal loop must not return";
    } catch (const platform::Error& e) {
        EXPECT_NE(e.description.find("Einlernen"), std::string::npos);
    }
    EXPECT_FALSE(dlg.isModal());
}

// The outer step opens a second modal form. Its step runs before the outer step goes on, so the
// order is outer, inner, outer after inner.
TEST_F(UiTest, NestedModalFormsRunTheStepsOfTheInnermost) {
    std::vector<std::string> log;
    Dialog outer(log);
    struct State : ui::Form {
        State() : ui::Form("frmState") {}
    } state;
    std::vector<std::string> order;
    ui::whenShown("Einlernen", [&](ui::Form& f) {
        order.push_back("outer");
        state.show(ui::vbModal, &f);
        order.push_back("outer after inner");
        f.hide();
    });
    ui::whenShown("frmState", [&](ui::Form& f) {
        order.push_back("inner");
        f.unload();
    });
    outer.show(ui::vbModal);
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner", "outer after inner"}));
}

TEST_F(UiTest, QueryUnloadCancelKeepsTheFormAndUserCloseSaysSo) {
    std::vector<std::string> log;
    Dialog dlg(log);
    dlg.show();
    dlg.refuse = 1;
    // closeForm closes the form as the user would, so QueryUnload gets mode 0. With refuse at 1
    // the form stays loaded and visible.
    ui::closeForm(dlg);
    EXPECT_TRUE(dlg.isLoaded());
    EXPECT_TRUE(dlg.visible());
    EXPECT_EQ(log.back(), "QueryUnload0");                        // vbFormControlMenu
    // Showing a form modal while it is already shown modeless raises error 400.
    EXPECT_EQ(errorNumber([&] { dlg.show(ui::vbModal); }), 400);  // already shown modeless
}

TEST_F(UiTest, ResizeRunsForSizeAndWindowStateChangesOfALoadedForm) {
    std::vector<std::string> log;
    Dialog dlg(log);
    // The form is not loaded yet, so this size change logs nothing.
    dlg.setWidth(6000);  // not loaded yet: no event
    dlg.load();
    dlg.setHeight(5000);
    dlg.setWindowState(ui::vbMaximized);
    dlg.setWindowState(ui::vbMaximized);
    // After Load, these steps log just two Resize events.
    EXPECT_EQ(log, (std::vector<std::string>{"Load", "Resize", "Resize"}));
    dlg.centerOnScreen();
    // The form is 6000 wide, so it is centred at (28800 - 6000) / 2 = 11400.
    EXPECT_EQ(dlg.left(), (1920 * 15 - 6000) / 2);
}

// Reaching the form through the instance after unload gives a new form from the constructor, so
// txt reads "0" again.
TEST_F(UiTest, FormInstanceStartsFromTheDesignedStateAfterUnload) {
    struct Design : ui::Form {
        Design() : ui::Form("Design") { txt.setText("0"); }
        ui::TextBox txt{this, "txt"};
    };
    ui::FormInstance<Design> instance;
    instance->show();
    instance->txt.setText("7");
    instance->unload();
    EXPECT_EQ(instance->txt.text(), "0");
    // doEvents disposes of the unloaded instance, leaving only the new one.
    platform::EventLoop::instance().doEvents();  // the old instance goes
    EXPECT_EQ(ui::forms().size(), 1u);
}

struct Main : ui::Form {
    Main() : ui::Form("fMain") {
        // The loop loads nine elements at 22, 31, ..., 94. Indices are 22 + 9 * c, with gaps
        // between them.
        for (int c = 0; c < 9; ++c) lbl_sensorID.load(22 + 9 * c);
        // on() attaches the handler to each present element and to any loaded later. The handler
        // gets the element's index.
        lbl_sensorID.on(&ui::Label::onChange, [this](int index) { changed.push_back(index); });
    }
    ui::ControlArray<ui::Label> lbl_sensorID{this, "lbl_sensorID"};
    std::vector<int> changed;
};

TEST_F(UiTest, ControlArraysUseSparseIndicesAndPassTheIndexToEvents) {
    Main f;
    EXPECT_EQ(f.lbl_sensorID.count(), 9);
    EXPECT_EQ(f.lbl_sensorID.lBound(), 22);
    EXPECT_EQ(f.lbl_sensorID.uBound(), 94);
    f.lbl_sensorID[31].setCaption("01,02,03,04");
    f.lbl_sensorID.load(200).setCaption("late");  // wired like the others
    EXPECT_EQ(f.changed, (std::vector<int>{31, 200}));
    EXPECT_EQ(&f.control("lbl_sensorID", 31), &f.lbl_sensorID[31]);
    EXPECT_EQ(&f.controlAs<ui::Label>("lbl_sensorID", 31), &f.lbl_sensorID[31]);
    // Asking for the element as the wrong control type raises error 13.
    EXPECT_EQ(errorNumber([&] { f.controlAs<ui::TextBox>("lbl_sensorID", 31); }), 13);

    // A second handler of the same event joins the first, for present and future elements.
    std::vector<std::string> second;
    f.lbl_sensorID.on(&ui::Label::onChange,
                      [&](int index) { second.push_back(std::to_string(index)); });
    f.lbl_sensorID[40].setCaption("x");
    f.lbl_sensorID.load(201).setCaption("later");
    EXPECT_EQ(f.changed, (std::vector<int>{31, 200, 40, 201}));
    EXPECT_EQ(second, (std::vector<std::string>{"40", "201"}));
}

// Index 23 falls in the gap between 22 and 31. Each of the four ways of reaching it raises
// kNoElement with the same message.
TEST_F(UiTest, MissingControlArrayElementRaisesError340) {
    Main f;
    for (auto fn : std::vector<std::function<void()>>{
             [&] { f.lbl_sensorID[23]; }, [&] { f.control("lbl_sensorID", 23); },
             [&] { ui::findControl("fMain", "lbl_sensorID", 23); },
             [&] { f.lbl_sensorID.unload(23); }}) {
        try {
            fn();
            ADD_FAILURE() << "no error";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number, platform::errc::kNoElement);
            EXPECT_NE(e.description.find("Control array element does not exist"),
                      std::string::npos);
        }
    }
    // Loading an index already in use raises 360, and an unknown control name raises kNotFound.
    EXPECT_EQ(errorNumber([&] { f.lbl_sensorID.load(22); }), 360);
    EXPECT_EQ(errorNumber([&] { f.control("nothing"); }), platform::errc::kNotFound);
}

// Timer1 has a 500 period and starts disabled. Timer2SW has a 1000 period and starts enabled.
struct Timed : ui::Form {
    Timed() : ui::Form("frmState") {
        Timer1.setInterval(500);
        Timer1.setEnabled(false);
        Timer2SW.setInterval(1000);
        Timer1.onTimer = [this] { ticks.push_back("T1@" + std::to_string(now())); };
        Timer2SW.onTimer = [this] { ticks.push_back("T2@" + std::to_string(now())); };
    }
    static int64_t now() { return platform::EventLoop::instance().nowMs(); }
    ui::Timer Timer1{this, "Timer1"};
    ui::Timer Timer2SW{this, "Timer2SW"};
    std::vector<std::string> ticks;
};

// The clock reaches 2000 while the form is not loaded, and nothing ticks. It loads at 2000, so T2
// ticks at 3000. T1, enabled at 3000, ticks at 3500 and 4000, after T2's 4000 tick. The new 300
// period starting at 4000 gives T2@4300, and nothing ticks after the unload.
TEST_F(UiTest, TimersTickOnTheVirtualClockWhileLoadedAndEnabled) {
    Timed f;
    ui::advance(2000);  // not loaded: nothing runs
    EXPECT_TRUE(f.ticks.empty());
    f.load();
    ui::advance(1000);
    f.Timer1.setEnabled(true);  // starts its period now
    ui::advance(1000);
    f.Timer2SW.setInterval(300);  // a new interval starts a new period
    ui::advance(300);
    f.unload();
    ui::advance(5000);
    EXPECT_EQ(f.ticks,
              (std::vector<std::string>{"T2@3000", "T1@3500", "T2@4000", "T1@4000", "T2@4300"}));
}

// The timer ticks at 500 and 1000 during the first step, and at 1500 during the second, when the
// third tick unloads the form. That unload ends the modal loop. The clock still ends at 2000, and
// no step is left.
TEST_F(UiTest, StepsOfAModalFormCanAdvanceTimeAndTheFormsTimerEndsTheLoop) {
    struct Waiting : ui::Form {
        Waiting() : ui::Form("frmState") {
            Timer1.setInterval(500);
            Timer1.onTimer = [this] {
                if (++ticks == 3) unload();
            };
        }
        ui::Timer Timer1{this, "Timer1"};
        int ticks = 0;
    } f;
    ui::whenShown("frmState", [](ui::Form&) { ui::advance(1000); });
    ui::whenShown("frmState", [](ui::Form&) { ui::advance(1000); });
    f.show(ui::vbModal);
    EXPECT_EQ(f.ticks, 3);
    EXPECT_EQ(platform::EventLoop::instance().nowMs(), 2000);
    EXPECT_EQ(ui::headless().pendingSteps("frmState"), 0u);
}

}  // namespace
