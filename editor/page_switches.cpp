// Tab 1, switch settings: the push-button rocker (Frame3), the sun-blind telegrams
// (FrmSunblind), the long-press times (Framelongpresstime) and dimming (Frame2).

#include "editor/page_layout.h"
#include "editor/pages.h"

namespace editor {
namespace {

using layout::Edit;
using layout::Row;

// The four sun-blind rows: label, the CpTable row (its function list and setting element carry
// the same index, its rotation element the index + 8). The first row, "Telegram UP:", edits
// UCPTsunblindDOWN and the second UCPTsunblindUP.
constexpr int kSunblindLabels[] = {85, 86, 87, 88};
constexpr int kSunblindRows[] = {12, 13, 14, 15};

constexpr Row kSunblindTimes[] = {
    {190, 9, Edit::Spinner},   // UCPTreverseDelay
    {191, 16, Edit::Spinner},  // SCPTdriveTime
};

constexpr Row kDimming[] = {
    {188, 7, Edit::Spinner},  // SCPTminSendTime
    {189, 8, Edit::Spinner},  // SCPTstepValue
};

// The long-press times of UCPTlongPressTime (row 6): labels and elements; element 19 is hidden.
constexpr int kLongPressLabels[] = {79, 80, 81};
constexpr int kLongPressElements[] = {16, 17, 18};

void buildRocker(fMain& form, layout::Box page) {
    using namespace layout;
    frame(form.Frame3, page, 240, kPageTop, 4200, 3480);
    const Box box{form.Frame3};
    // Two rockers side by side, each split into an upper and a lower button; the captions sit
    // above and below with a line to the button they name: "Button 4" top left, "Button 2" top
    // right, "Button 3" bottom left, "Button 1" bottom right.
    constexpr int kLeft[] = {600, 2400};
    constexpr int kTop = 960, kWidth = 1200, kHeight = 1800;
    for (int p = 0; p < 2; ++p) {
        auto& rocker = form.picRocker.load(p);
        place(rocker, box, kLeft[p], kTop, kWidth, kHeight);
        rocker.setBackColor(0x00E0E0E0);
        auto& divider = form.linRocker.load(p);
        place(divider, Box{rocker}, 0, kHeight / 2 - 15, kWidth, 30);
        divider.setBackColor(ui::vbButtonText);
    }
    struct Caption {
        int desc;
        int rocker;
        bool top;
    };
    constexpr Caption kCaptions[] = {{2, 0, true}, {0, 1, true}, {3, 0, false}, {1, 1, false}};
    for (int i = 0; i < 4; ++i) {
        const Caption& c = kCaptions[i];
        auto& caption = form.lbl_desc.load(c.desc);
        const int captionTop = c.top ? 360 : kTop + kHeight + 330;
        place(caption, box, kLeft[c.rocker], captionTop, kWidth, kLabelHeight);
        caption.setAlignment(ui::vbCenter);
        auto& line = form.linRocker.load(2 + i);
        const int lineTop = c.top ? captionTop + kLabelHeight : kTop + kHeight;
        place(line, box, kLeft[c.rocker] + kWidth / 2 - 8, lineTop, 15,
              c.top ? kTop - lineTop : captionTop - lineTop);
        line.setBackColor(ui::vbButtonText);
    }
}

void buildSunblind(fMain& form, layout::Box page, int left, int width) {
    using namespace layout;
    const int height = kFrameTop + kLabelHeight + 6 * kRowPitch + 180;
    frame(form.FrmSunblind, page, left, kPageTop, width, height);
    const Box box{form.FrmSunblind};
    constexpr int kLabelLeft = 180, kLabelWidth = 2460;
    constexpr int kFunctionLeft = 2760, kFunctionWidth = 2160;
    constexpr int kSettingLeft = 5040, kRotationLeft = 7140, kElementWidth = 1980;
    label(form, 89, box, kFunctionLeft, kFrameTop - kLabelDrop, kFunctionWidth,
          "SNVT_setting.function");
    label(form, 93, box, kSettingLeft, kFrameTop - kLabelDrop, kElementWidth,
          "SNVT_setting.setting");
    label(form, 18, box, kRotationLeft, kFrameTop - kLabelDrop, kElementWidth,
          "SNVT_setting.rotation");
    int top = kFrameTop + kLabelHeight + 60;
    for (int i = 0; i < 4; ++i) {
        const int row = kSunblindRows[i];
        label(form, kSunblindLabels[i], box, kLabelLeft, top, kLabelWidth);
        auto& function = form.cmb_basic_nci.load(row);
        place(function, box, kFunctionLeft, top, kFunctionWidth, kFieldHeight);
        for (const char* entry :
             {"SET_NUL", "SET_OFF", "SET_ON", "SET_DOWN", "SET_UP", "SET_STOP", "SET_STATE"})
            function.addItem(entry);
        elementField(form, row, box, kSettingLeft, top, kElementWidth, true);
        elementField(form, row + 8, box, kRotationLeft, top, kElementWidth, true);
        hiddenField(form.txtnci, row, box);
        top += kRowPitch;
    }
    rows(form, box, kSunblindTimes, {kLabelLeft, kLabelWidth, kFunctionLeft, 1320, 0}, top);
}

}  // namespace

void buildSwitchesPage(fMain& form) {
    using namespace layout;
    const Box page{form.tabData, 1};
    buildRocker(form, page);

    constexpr int kRightLeft = 4680, kRightWidth = 9480;
    buildSunblind(form, page, kRightLeft, kRightWidth);

    const int longPressTop = kPageTop + 3480 + 180;
    frame(form.Framelongpresstime, page, 240, longPressTop, 4200, frameHeight(3));
    const Box longPress{form.Framelongpresstime};
    int top = kFrameTop;
    for (int i = 0; i < 3; ++i) {
        label(form, kLongPressLabels[i], longPress, 180, top, 2520);
        elementField(form, kLongPressElements[i], longPress, 2820, top, 1200, true);
        top += kRowPitch;
    }
    hiddenField(form.txtNcielement, 19, longPress);
    hiddenField(form.txtnci, 6, longPress);

    const int dimTop = form.FrmSunblind.top() + form.FrmSunblind.height() + 180;
    frame(form.Frame2, page, kRightLeft, dimTop, kRightWidth, frameHeight(2));
    rows(form, Box{form.Frame2}, kDimming, {180, 2460, 2760, 1320, 0}, kFrameTop);
}

}  // namespace editor
