// The user's input on widgets reaches the model through its input API.

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "tests/platform/qt/qt_fixture.h"
#include "tests/platform/qt/sample_form.h"

// KeyPress runs once per typed key, before that key changes the text, and it may rewrite the key.
// For the keys "1", "9", "x", "5" it sees "" before the 1, then "1" before the 9 (dropped), then
// "1" before the x (made a comma), then "1," before the 5. The text ends as "1,5".
TEST_F(QtTest, TypedKeysRunKeyPressBeforeTheTextChanges) {
    fSample f;
    f.show();
    std::vector<std::string> pressedOn;  // the text when each KeyPress ran
    int changes = 0;
    f.txtName.onKeyPress = [&](int& key) {
        pressedOn.push_back(f.txtName.text());
        // Setting the key to 0 drops the keystroke, so it neither changes the text nor runs
        // onChange.
        if (key == '9') key = 0;    // discarded
        if (key == 'x') key = ',';  // replaced
    };
    f.txtName.onChange = [&] { ++changes; };
    f.txtName.setText("");
    // setText may itself run onChange, so the counter is reset here to count only the typed keys.
    changes = 0;
    QLineEdit* edit = widgetOf<QLineEdit>(f.txtName);
    // keyClicks sends the keys to the focused widget, so the edit must have focus first.
    edit->setFocus();
    QTest::keyClicks(edit, "19x5");
    EXPECT_EQ(f.txtName.text(), "1,5");
    EXPECT_EQ(edit->text(), "1,5");
    EXPECT_EQ(pressedOn, (std::vector<std::string>{"", "1", "1", "1,"}));
    // Three changes for four keys, because the dropped '9' changes nothing.
    EXPECT_EQ(changes, 3);
    // Backspace is a fifth KeyPress, and it still removes the last character of "1,5".
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(f.txtName.text(), "1,");
    EXPECT_EQ(pressedOn.size(), 5u);  // Backspace reaches KeyPress too (keyAscii 8)
}

// A paste changes the text without running KeyPress. The edit starts with the sample text "21,5",
// and End puts the caret after it, so the pasted "7" gives "21,57". Neither End nor Ctrl+V counted
// as a key press.
TEST_F(QtTest, PasteReachesTheModelAsChangeWithoutKeyPress) {
    fSample f;
    f.show();
    int keys = 0, changes = 0;
    f.txtName.onKeyPress = [&](int&) { ++keys; };
    f.txtName.onChange = [&] { ++changes; };
    QLineEdit* edit = widgetOf<QLineEdit>(f.txtName);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    QApplication::clipboard()->setText("7");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txtName.text(), "21,57");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(keys, 0);
    // Cutting through the edit's own method also reaches the model as one Change, and it leaves
    // the text empty.
    edit->selectAll();
    edit->cut();
    EXPECT_EQ(f.txtName.text(), "");
    EXPECT_EQ(changes, 2);
}

// Choosing entry 3 in the popup runs onClick once, and listIndex already reads 3 inside the
// handler.
TEST_F(QtTest, PickingAListEntryRunsClick) {
    fSample f;
    f.show();
    std::vector<int> clicks;
    f.cmbType.onClick = [&] { clicks.push_back(f.cmbType.listIndex()); };
    auto* combo = widgetOf<QComboBox>(f.cmbType);
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    // The click lands in the middle of row 3 of the open popup's view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(3, 0)).center());
    // pump lets the queued Qt events run before the model is checked.
    pump();
    EXPECT_EQ(f.cmbType.listIndex(), 3);
    EXPECT_EQ(clicks, std::vector<int>{3});
    // A handler that refuses the entry puts the list back; the widget follows the model.
    f.cmbType.onClick = [&] { f.cmbType.setListIndex(1); };
    combo->activated(0);
    EXPECT_EQ(combo->currentIndex(), 1);
}

// One click on the button gives, in order: the old control loses focus, the button gets it, then
// MouseDown, MouseUp and Click. Button 1 is the left button. The pixel point (10,4) reaches the
// model as 150,60, which is 15 times each coordinate.
TEST_F(QtTest, ClicksFocusMouseAndOtherControlsGoThroughTheModel) {
    fSample f;
    f.show();
    std::vector<std::string> events;
    f.cmdApply.onMouseDown = [&](int b, int, double x, double y) {
        events.push_back("down " + std::to_string(b) + " " + std::to_string(int(x)) + "," +
                         std::to_string(int(y)));
    };
    f.cmdApply.onMouseUp = [&](int, int, double, double) { events.push_back("up"); };
    f.cmdApply.onClick = [&] { events.push_back("click"); };
    f.txtName.onLostFocus = [&] { events.push_back("lost txtName"); };
    f.cmdApply.onGotFocus = [&] { events.push_back("got cmdApply"); };
    f.txtName.setFocus();
    QTest::mouseClick(widgetOf<QPushButton>(f.cmdApply), Qt::LeftButton, {}, QPoint(10, 4));
    EXPECT_EQ(events, (std::vector<std::string>{"lost txtName", "got cmdApply", "down 1 150,60",
                                                "up", "click"}));
    // The active control follows the focus that the click moved.
    EXPECT_EQ(f.activeControl(), &f.cmdApply);

    // The box ends up unchecked after one click, so the sample starts with it checked.
    QTest::mouseClick(widgetOf<QCheckBox>(f.chkMonitor), Qt::LeftButton);
    EXPECT_EQ(f.chkMonitor.value(), ui::vbUnchecked);
    EXPECT_FALSE(widgetOf<QCheckBox>(f.chkMonitor)->isChecked());

    int upClicks = 0, downClicks = 0;
    f.UpD_name.onUpClick = [&] { ++upClicks; };
    f.UpD_name.onDownClick = [&] { ++downClicks; };
    QWidget* spin = widgetOf<QWidget>(f.UpD_name);
    // A click near the top edge of the spinner is an up step, and one near the bottom edge is a
    // down step.
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(5, 2));
    QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(5, spin->height() - 2));
    EXPECT_EQ(upClicks, 1);
    EXPECT_EQ(downClicks, 1);

    int tabClicks = 0;
    f.tabData.onClick = [&] { ++tabClicks; };
    // Changing the tab bar's index directly, with no mouse involved, still runs the model's Click
    // and updates tab().
    widgetOf<QWidget>(f.tabData)->findChild<QTabBar*>()->setCurrentIndex(1);
    EXPECT_EQ(f.tabData.tab(), 1);
    EXPECT_EQ(tabClicks, 1);

    std::vector<std::string> checked;
    // onNodeCheck receives a node index, and the key is looked up from that index.
    f.tvwDevices.onNodeCheck = [&](int node) { checked.push_back(f.tvwDevices.node(node).key); };
    auto* tree = widgetOf<QTreeWidget>(f.tvwDevices);
    tree->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(checked, std::vector<std::string>{"dev1"});
    EXPECT_TRUE(f.tvwDevices.node("dev1").checked);

    int chosen = 0;
    f.mnuExit.onClick = [&] { ++chosen; };
    // Menu actions are found by the object name "<form>.<menu>".
    windowOf(f)->findChild<QAction*>("fSample.mnuExit")->trigger();
    EXPECT_EQ(chosen, 1);
}

// Clicking the second row (Qt row 1) reports item 2, so the model's item numbers start at 1.
// selectedItem uses the same numbering.
TEST_F(QtTest, ListItemClicksAndDoubleClicksReachTheModel) {
    fSample f;
    f.show();
    std::vector<int> items;
    int doubles = 0;
    f.lstLog.onItemClick = [&](int item) { items.push_back(item); };
    f.lstLog.onDblClick = [&] { ++doubles; };
    auto* list = widgetOf<QTreeWidget>(f.lstLog);
    const QPoint at = list->visualItemRect(list->topLevelItem(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(items, std::vector<int>{2});
    EXPECT_EQ(f.lstLog.selectedItem(), 2);
    // A double click at the same point runs onDblClick once. The test does not check how many
    // clicks it adds.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(doubles, 1);
}

// Holding a spinner button: the press reaches the model with its half (MouseDown, then UpClick
// or DownClick at once), moves with the button held reach it even beyond the widget, and the
// release ends it; a form repeats its step from these with a timer while the button is held.
TEST_F(QtTest, AHeldSpinnerReportsPressMovesAndRelease) {
    fSample f;
    f.show();
    std::vector<std::string> events;
    // Dividing by 15 turns the model's coordinates back into widget pixels. That lets the expected
    // strings be built from w and h.
    auto at = [](double x, double y) {
        return std::to_string(int(x / 15)) + "," + std::to_string(int(y / 15));
    };
    f.UpD_name.onMouseDown = [&](int b, int, double x, double y) {
        events.push_back("down " + std::to_string(b) + " " + at(x, y));
    };
    f.UpD_name.onMouseMove = [&](int b, int, double x, double y) {
        events.push_back("move " + std::to_string(b) + " " + at(x, y));
    };
    f.UpD_name.onMouseUp = [&](int, int, double, double) { events.push_back("up"); };
    f.UpD_name.onUpClick = [&] { events.push_back("step up"); };
    f.UpD_name.onDownClick = [&] { events.push_back("step down"); };
    // pump lets the pending window work finish before the spinner's size is read.
    pump();
    QWidget* spin = widgetOf<QWidget>(f.UpD_name);
    ASSERT_NE(spin, nullptr);
    // Events are sent straight to the spinner, so a move can carry a held button and go outside
    // the widget. A move has no button of its own, only the held buttons.
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, p, spin->mapToGlobal(p), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(spin, &e);
        pump();
    };
    const int w = spin->width(), h = spin->height();
    send(QEvent::MouseButtonPress, QPoint(w / 2, 2), Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(w / 2, 3), Qt::LeftButton);
    // The point is twice the spinner's width, so it lies outside it. The move is still reported
    // while the button is held.
    send(QEvent::MouseMove, QPoint(w * 2, 3), Qt::LeftButton);  // far beyond the spinner
    send(QEvent::MouseButtonRelease, QPoint(w * 2, 3), Qt::NoButton);
    send(QEvent::MouseButtonPress, QPoint(w / 2, h - 2), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(w / 2, h - 2), Qt::NoButton);
    const std::string half = std::to_string(w / 2), twice = std::to_string(w * 2),
                      low = std::to_string(h - 2);
    // Each step event comes right after its MouseDown, before any move or the release.
    EXPECT_EQ(events,
              (std::vector<std::string>{"down 1 " + half + ",2", "step up", "move 1 " + half + ",3",
                                        "move 1 " + twice + ",3", "up",
                                        "down 1 " + half + "," + low, "step down", "up"}));
}
