// Tabs 2 to 10, one per sensor channel c: the sensor parameters (frm_sensor), the temperature
// range or the button functions on the same place in the middle (frm_temp, frm_button), and
// the channel's network variables (frm_nv).

#include <string>

#include "editor/page_layout.h"
#include "editor/pages.h"
#include "model/display_tables.h"
#include "text/channel_labels.h"

namespace editor {
namespace {

using text::ChannelLabel;
using text::channelLabelIndex;

constexpr int kFrameLeft = 240;
constexpr int kFrameWidth = 13920;
constexpr int kFrameGap = 90;
constexpr int kFrameRows = 4;

// Columns of the frames: a label and its field on the left, another pair on the right.
constexpr int kLeftLabel = 180, kLeftLabelWidth = 2700, kLeftField = 3000;
constexpr int kRightLabel = 7080, kRightLabelWidth = 2400, kRightField = 9600;
constexpr int kNumberWidth = 1320;

// The property rows of channel c: 17 + 9c + offset.
constexpr int cpRow(int channel, int offset) { return 17 + 9 * channel + offset; }

// The temperature rows of frm_temp: label and row offset.
struct TempRow {
    ChannelLabel label;
    int offset;
};
constexpr TempRow kTempRows[] = {
    {ChannelLabel::LowerRange, 0},  // SCPTminRnge
    {ChannelLabel::UpperRange, 1},  // SCPTmaxRnge
    {ChannelLabel::TempOffset, 2},  // SCPTtempOffset
};

constexpr ChannelLabel kButtonLabels[] = {ChannelLabel::Button1, ChannelLabel::Button2,
                                          ChannelLabel::Button3, ChannelLabel::Button4};

// The variables of frm_nv: label, caption, and the row of txtNvi or txtNvo (by channel).
struct NvRow {
    ChannelLabel label;
    const char* caption;
    bool input;
    int offset;  // input: 1 + 2c + offset; output: 1 + 4c + offset
};
constexpr NvRow kNvRows[] = {
    {ChannelLabel::NviMultiOut1Fb, "nviMultiOut_1_Fb:", true, 0},
    {ChannelLabel::NviMultiOut2Fb, "nviMultiOut_2_Fb:", true, 1},
    {ChannelLabel::NvoHvacTemp, "nvoHVACTemp:", false, 0},
    {ChannelLabel::NvoSetpoint, "nvoSetpoint:", false, 1},
    {ChannelLabel::NvoMultiOut1, "nvoMultiOut_1:", false, 2},
    {ChannelLabel::NvoMultiOut2, "nvoMultiOut_2:", false, 3},
};

int rowTop(int row) { return layout::kFrameTop + row * layout::kRowPitch; }

void buildSensorFrame(fMain& form, int c, layout::Box page, int top) {
    using namespace layout;
    auto& f =
        frame(form.frm_sensor.load(c), page, kFrameLeft, top, kFrameWidth, frameHeight(kFrameRows));
    const Box box{f};
    // Device type.
    label(form, channelLabelIndex(ChannelLabel::Device, c), box, kLeftLabel, rowTop(0),
          kLeftLabelWidth);
    displayList(form, 72 + c, box, kLeftField, rowTop(0), 5700);
    hiddenField(form.txtnci, cpRow(c, 6), box);
    // Sensor ID, shown in a label and taught in with the learn button.
    label(form, channelLabelIndex(ChannelLabel::SensorId, c), box, kLeftLabel, rowTop(1),
          kLeftLabelWidth, "SensorID:");
    auto& id = form.lbl_sensorID.load(cpRow(c, 5));
    place(id, box, kLeftField, rowTop(1) + kLabelDrop, 2700, kLabelHeight);
    auto& learn = form.bt_learn.load(c);
    place(learn, box, kLeftField + 2820, rowTop(1), 2880, kFieldHeight);
    hiddenField(form.txtnci, cpRow(c, 5), box);
    // The two multi-output types, each with the heartbeat or the maximum to its right.
    struct TypeRow {
        int typeLabel;
        int list;
        const char* caption;
        std::array<std::string_view, 5> entries;
        int typeOffset;
        ChannelLabel valueLabel;
        const char* valueCaption;
        int valueOffset;
    };
    const TypeRow typeRows[] = {
        {text::nvType1LabelIndex(c), 81 + c, "SNVT- nvoMultiOut_1:", model::kNvType1Entries, 3,
         ChannelLabel::MaxSendTime, "SCPTmaxSendTime:", 8},
        {text::nvType2LabelIndex(c), 90 + c, "SNVT- nvoMultiOut_2:", model::kNvType2Entries, 4,
         ChannelLabel::MaxOut, "SCPTmaxOut:", 7},
    };
    int row = 2;
    for (const auto& t : typeRows) {
        label(form, t.typeLabel, box, kLeftLabel, rowTop(row), kLeftLabelWidth, t.caption);
        auto& list = displayList(form, t.list, box, kLeftField, rowTop(row), 2700);
        for (auto entry : t.entries) list.addItem(std::string(entry));
        hiddenField(form.txtnci, cpRow(c, t.typeOffset), box);
        label(form, channelLabelIndex(t.valueLabel, c), box, kRightLabel, rowTop(row),
              kRightLabelWidth, t.valueCaption);
        valueField(form, cpRow(c, t.valueOffset), box, kRightField, rowTop(row), kNumberWidth);
        ++row;
    }
}

void buildMiddleFrames(fMain& form, int c, layout::Box page, int top) {
    using namespace layout;
    const int height = frameHeight(kFrameRows);
    // Temperature range and offset.
    auto& temp = frame(form.frm_temp.load(c), page, kFrameLeft, top, kFrameWidth, height);
    int row = 0;
    for (const auto& t : kTempRows) {
        label(form, channelLabelIndex(t.label, c), Box{temp}, kLeftLabel, rowTop(row),
              kLeftLabelWidth);
        valueField(form, cpRow(c, t.offset), Box{temp}, kLeftField, rowTop(row), kNumberWidth);
        ++row;
    }
    // The push-button functions on the same place: a mode and a function list per button.
    auto& buttons = frame(form.frm_button.load(c), page, kFrameLeft, top, kFrameWidth, height);
    for (int b = 0; b < 4; ++b) {
        label(form, channelLabelIndex(kButtonLabels[b], c), Box{buttons}, kLeftLabel, rowTop(b),
              kLeftLabelWidth);
        displayList(form, 18 * b + c, Box{buttons}, kLeftField, rowTop(b), 2700);
        displayList(form, 18 * b + 9 + c, Box{buttons}, kLeftField + 2820, rowTop(b), 4200);
    }
    hiddenField(form.txtNcielement, c, Box{buttons});
}

void buildVariablesFrame(fMain& form, int c, layout::Box page, int top) {
    using namespace layout;
    auto& f =
        frame(form.frm_nv.load(c), page, kFrameLeft, top, kFrameWidth, frameHeight(kFrameRows));
    const Box box{f};
    int inputRow = 0, outputRow = 0;
    for (const auto& v : kNvRows) {
        const int row = v.input ? inputRow++ : outputRow++;
        const int labelLeft = v.input ? kLeftLabel : kRightLabel;
        const int fieldLeft = v.input ? kLeftField : kRightField;
        label(form, channelLabelIndex(v.label, c), box, labelLeft, rowTop(row),
              v.input ? kLeftLabelWidth : kRightLabelWidth, v.caption);
        auto& field = v.input ? form.txtNvi.load(1 + 2 * c + v.offset)
                              : form.txtNvo.load(1 + 4 * c + v.offset);
        place(field, box, fieldLeft, rowTop(row), v.input ? 2700 : 4080, kFieldHeight);
    }
    // Whether the channel's sensor sends, at the lower left.
    auto& alarm = form.lbl_alarm.load(c);
    place(alarm, box, kLeftLabel, rowTop(3) + kLabelDrop, kLeftLabelWidth, kLabelHeight);
    // The two pictures share one place; the alarm display shows one of them.
    auto& ok = form.pic_ok.load(c);
    place(ok, box, kLeftField, rowTop(3), kFieldHeight, kFieldHeight);
    ok.setPicture("LEDON");
    auto& missing = form.pic_alarm.load(c);
    place(missing, box, kLeftField, rowTop(3), kFieldHeight, kFieldHeight);
    missing.setPicture("ERR");
    missing.setVisible(false);
}

}  // namespace

void buildChannelPage(fMain& form, int channel) {
    using namespace layout;
    const Box page{form.tabData, 2 + channel};
    const int height = frameHeight(kFrameRows);
    buildSensorFrame(form, channel, page, kPageTop);
    buildMiddleFrames(form, channel, page, kPageTop + height + kFrameGap);
    buildVariablesFrame(form, channel, page, kPageTop + 2 * (height + kFrameGap));
}

}  // namespace editor
