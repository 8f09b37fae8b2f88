#pragma once
// The field labels of the sensor channels' pages: which element of the main window's label
// array lblNc captions a field of channel 0 to 8. The pages place these labels and the language
// captions them by the same indices.

#include <array>

namespace text {

enum class ChannelLabel {
    Device,
    SensorId,
    MaxSendTime,
    MaxOut,
    LowerRange,
    UpperRange,
    TempOffset,
    Button1,
    Button2,
    Button3,
    Button4,
    NviMultiOut1Fb,
    NviMultiOut2Fb,
    NvoHvacTemp,
    NvoSetpoint,
    NvoMultiOut1,
    NvoMultiOut2,
};

// clang-format off
inline constexpr std::array<std::array<int, 9>, 17> kChannelLabelIndex{{
    {1, 36, 52, 74, 101, 123, 139, 161, 177},   // Device
    {0, 37, 51, 75, 100, 124, 138, 162, 176},   // SensorId
    {2, 35, 53, 73, 102, 122, 140, 160, 178},   // MaxSendTime
    {4, 33, 55, 71, 104, 120, 142, 158, 180},   // MaxOut
    {5, 31, 48, 69, 97, 118, 135, 156, 173},    // LowerRange
    {6, 30, 49, 68, 98, 117, 136, 155, 174},    // UpperRange
    {7, 29, 50, 67, 99, 116, 137, 154, 175},    // TempOffset
    {8, 22, 38, 60, 76, 109, 125, 147, 163},    // Button1
    {9, 21, 39, 59, 77, 108, 126, 146, 164},    // Button2
    {10, 20, 40, 58, 82, 107, 127, 145, 165},   // Button3
    {11, 19, 41, 57, 83, 106, 128, 144, 166},   // Button4
    {12, 28, 42, 66, 90, 115, 129, 153, 167},   // NviMultiOut1Fb
    {13, 27, 43, 65, 91, 114, 130, 152, 168},   // NviMultiOut2Fb
    {17, 23, 47, 61, 96, 110, 134, 148, 172},   // NvoHvacTemp
    {16, 24, 46, 62, 95, 111, 133, 149, 171},   // NvoSetpoint
    {15, 25, 45, 63, 94, 112, 132, 150, 170},   // NvoMultiOut1
    {14, 26, 44, 64, 92, 113, 131, 151, 169},   // NvoMultiOut2
}};
// clang-format on

constexpr int channelLabelIndex(ChannelLabel label, int channel) {
    return kChannelLabelIndex[static_cast<size_t>(label)][static_cast<size_t>(channel)];
}

// The labels of the types of nvoMultiOut_1 and nvoMultiOut_2 of a channel.
constexpr int nvType1LabelIndex(int channel) { return 200 + channel; }
constexpr int nvType2LabelIndex(int channel) { return 209 + channel; }

}  // namespace text
