/*
 * Turns a key and the current selection into an Edit that the caller applies. It also offers
 * helpers that keep a selection within a text and splice a range out of it. Positions are
 * character counts, turned into byte offsets by utf8Offset only in replaced. keyDown and keyChar
 * do not clamp what they return: Left at 0 yields a move to -1, which clamped brings back to 0.
 */
#include "platform/ui/caret_editing.h"

#include <algorithm>

#include "platform/ui/text_box.h"
#include "platform/ui/value.h"

namespace ui::caret {
namespace {

Edit move(int start) { return {Edit::kMove, {start, 0}, {}}; }
Edit replace(int start, int length, std::string with) {
    return {Edit::kReplace, {start, length}, std::move(with)};
}

}  // namespace

Selection clamped(Selection s, int textLength) {
    // Start is clamped first so the length bound textLength - start is never negative. With
    // textLength 5, {7, 3} becomes {5, 0} and {2, 9} becomes {2, 3}.
    s.start = std::clamp(s.start, 0, textLength);
    s.length = std::clamp(s.length, 0, textLength - s.start);
    return s;
}

std::string replaced(std::string_view text, int start, int length, std::string_view with) {
    const size_t a = utf8Offset(text, start);
    const size_t b = utf8Offset(text, start + length);
    std::string out(text.substr(0, a));
    out += with;
    out += text.substr(b);
    return out;
}

Edit keyDown(int keyCode, Selection sel, int textLength, bool locked) {
    switch (keyCode) {
        case vbKeyDelete:
            if (locked) return {};
            if (sel.length > 0) return replace(sel.start, sel.length, {});
            // With nothing selected, Delete removes the character after the caret, and nothing at
            // the end of the text.
            if (sel.start < textLength) return replace(sel.start, 1, {});
            return {};
        case vbKeyHome:
            return move(0);
        case vbKeyEnd:
            return move(textLength);
        case vbKeyLeft:
            return move(sel.start - 1);
        case vbKeyRight:
            // A selection collapses to its end; otherwise one character on.
            return move(sel.start + (sel.length ? sel.length : 1));
        default:
            return {};
    }
}

Edit keyChar(int keyAscii, Selection sel, int textLength, bool locked, bool lineBreaks,
             int maxLength) {
    // A key code of 0 or below yields no edit.
    if (locked || keyAscii <= 0) return {};
    if (keyAscii == vbKeyBack) {
        if (sel.length > 0) return replace(sel.start, sel.length, {});
        if (sel.start > 0) return replace(sel.start - 1, 1, {});
        return {};
    }
    if (keyAscii == vbKeyReturn)
        return lineBreaks ? replace(sel.start, sel.length, "\r\n") : Edit{};
    if (keyAscii < 32) return {};
    // The typed character replaces the selection, so the new length is textLength - sel.length +
    // 1. With maxLength 10 and a text of 10, one selected character gives 10 and is allowed; an
    // empty selection gives 11 and is refused.
    if (maxLength > 0 && textLength - sel.length + 1 > maxLength) return {};
    return replace(sel.start, sel.length, utf8FromCode(keyAscii));
}

}  // namespace ui::caret
