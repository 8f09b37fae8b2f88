/*
 * Maps catalogue rows to channels, multi output variables and log forms, and picks a synchronising
 * pass's action for a row.
 */
#include "transfer/rules/row_kinds.h"

#include "model/catalogue.h"
#include "model/field_rules.h"

namespace transfer::rules {

int channelOfRow(int row) {
    if (row < model::kFirstChannelCpRow) return -1;
    // With first channel row F and R rows per channel, row F + 2R + 1 gives channel 2; rows past
    // the last channel give -1.
    const int channel = (row - model::kFirstChannelCpRow) / model::kCpRowsPerChannel;
    return channel < model::kChannelCount ? channel : -1;
}

int multiOutNvoRow(int channel, bool second) {
    return model::channelNvoRow(channel,
                                second ? model::kChannelMultiOut2 : model::kChannelMultiOut1);
}

bool isTypeRow(int row) {
    using model::RowKind;
    const RowKind kind = model::rowKind(row);
    return kind == RowKind::NvType1 || kind == RowKind::NvType2 || kind == RowKind::DeviceType;
}

SyncAction syncAction(const model::ParamEntry& row) {
    if (!row.CpSyncable) return SyncAction::Report;
    return row.CpInUse ? SyncAction::Write : SyncAction::ClearMarks;
}

}  // namespace transfer::rules
