#pragma once
// The character codes of the control keys the key filters treat: a KeyPress delivers Backspace,
// Tab and Enter as these codes (the toolkit's vbKey constants have the same values).

namespace model {

inline constexpr int kKeyBack = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;

}  // namespace model
