// Tab 0, general settings: the sensor settings (Frame1) and the receiver settings (Frame5).

#include "editor/page_layout.h"
#include "editor/pages.h"
#include "model/display_tables.h"

namespace editor {
namespace {

using layout::Edit;
using layout::Row;

constexpr Row kSensorSettings[] = {
    {182, 0, Edit::Spinner},   // UCPTspMinValue
    {183, 1, Edit::Spinner},   // UCPTspMaxValue
    {184, 2, Edit::List, 99},  // UCPTfanSpdStages
    {185, 3, Edit::Spinner},   // SCPTbypassTime
    {186, 4, Edit::Spinner},   // UCPTenoceanRcvTm
};

constexpr Row kReceiverSettings[] = {
    {3, 11, Edit::List, 100},  // UCPTgeneralCP1, the receive LED
    {187, 5, Edit::Spinner},   // SCPTmaxSendTime
};

}  // namespace

void buildGeneralPage(fMain& form) {
    using namespace layout;
    const Box page{form.tabData, 0};
    constexpr int kSensorWidth = 6000, kReceiverWidth = 7800;
    frame(form.Frame1, page, 240, kPageTop, kSensorWidth, frameHeight(5));
    const Box sensor{form.Frame1};
    rows(form, sensor, kSensorSettings, {180, 3900, 4200, 1320, 1620}, kFrameTop);
    // The fan-stage list is the same in both languages; the receive-LED list comes with the
    // designed captions.
    for (auto entry : model::kFanStageEntries) form.cmb_display[99].addItem(std::string(entry));
    hiddenField(form.txtnci, 10, sensor);
    hiddenField(form.txtNvi, 0, sensor);
    hiddenField(form.txtNvo, 0, sensor);
    hiddenField(form.txtNvo, 37, sensor);

    frame(form.Frame5, page, 240 + kSensorWidth + 240, kPageTop, kReceiverWidth, frameHeight(2));
    rows(form, Box{form.Frame5}, kReceiverSettings, {180, 2400, 2640, 1320, 4980}, kFrameTop);
}

}  // namespace editor
