#pragma once
// The caret-and-selection editing of the text controls (TextBox, RichTextBox): what a key does
// at the caret, the selection kept inside the text, and the text with a range replaced. The
// controls apply the result and raise their own events. Positions count characters of UTF-8.

#include <string>
#include <string_view>

namespace ui::caret {

// SelStart and SelLength.
struct Selection {
    int start = 0;
    int length = 0;
};

// The selection moved inside a text of `textLength` characters.
Selection clamped(Selection s, int textLength);

// `text` with the characters [start, start + length) replaced by `with`.
std::string replaced(std::string_view text, int start, int length, std::string_view with);

// What a key does: nothing, move the caret to `range.start`, or replace `range` with `with`.
struct Edit {
    enum Kind { kNone, kMove, kReplace } kind = kNone;
    Selection range;
    std::string with;
};

// A key pressed (Delete, Home, End, Left, Right); a locked text ignores Delete.
Edit keyDown(int keyCode, Selection sel, int textLength, bool locked);

// A character typed: Backspace deletes the selection or the character before the caret,
// Return inserts a line break where `lineBreaks` allows it, a printable character replaces the
// selection unless the text would grow past `maxLength` (0: no limit). A locked text takes none.
Edit keyChar(int keyAscii, Selection sel, int textLength, bool locked, bool lineBreaks,
             int maxLength = 0);

}  // namespace ui::caret
