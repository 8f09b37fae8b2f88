/*
 * Keeps a text field's text and selection as character positions over UTF-8, with the free utf8
 * helpers converting between characters and bytes. Program setters and user keys both end in
 * setCaret and replace: keys become a caret::Edit from caret_editing, and apply carries out a move
 * or a replacement. Text is reported and Change raised only when the text really differs.
 */
#include "platform/ui/text_box.h"

#include "platform/core/codepage.h"
#include "platform/ui/caret_editing.h"
#include "platform/ui/props.h"

namespace ui {

// Counts every byte that is not a continuation byte (10xxxxxx): "héllo" is 6 bytes but 5
// characters.
int utf8Length(std::string_view s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A count past the end gives s.size(); zero or a negative count gives 0.
size_t utf8Offset(std::string_view s, int chars) {
    size_t i = 0;
    while (i < s.size() && chars > 0) {
        ++i;  // over the lead byte, then its continuation bytes
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        --chars;
    }
    return i;
}

std::string utf8FromCode(int code) {
    if (code < 0 || code > 255) return "?";
    return platform::cp1252ToUtf8(std::string(1, static_cast<char>(code)));
}

// Both ends become byte offsets: for "héllo", start 1 and length 2 take bytes 1 to 4, "él". A
// range past the end is cut at the end.
std::string utf8Substr(std::string_view s, int start, int length) {
    size_t a = utf8Offset(s, start);
    size_t b = utf8Offset(s, start + length);
    return std::string(s.substr(a, b - a));
}

TextBox::TextBox(Form* form, std::string name, int index)
    : WithProperties(form, std::move(name), index) {
    foreColor_ = vbWindowText;
    backColor_ = vbWindowBackground;
}

void TextBox::setText(const std::string& t) {
    // Returns before any notice, so setting the same text raises no Change.
    if (t == text_) return;
    text_ = t;
    // The caret goes to the end before the notice, so Change handlers already see SelStart at the
    // text's length.
    setCaret(utf8Length(text_), 0);
    changed("Text", text_);
    raise(onChange);
}

void TextBox::setMaxLength(int n) {
    if (n < 0) raiseUi(uierr::kInvalidValue, "Invalid property value: MaxLength");
    assign(maxLength_, n, "MaxLength");
}
void TextBox::setLocked(bool v) { assign(locked_, v, "Locked"); }
void TextBox::setMultiLine(bool v) { assign(multiLine_, v, "MultiLine"); }
void TextBox::setPasswordChar(const std::string& c) { assign(passwordChar_, c, "PasswordChar"); }
void TextBox::setAlignment(int a) { assign(alignment_, a, "Alignment"); }

std::string TextBox::selText() const { return utf8Substr(text_, selStart_, selLength_); }

// Every selection change passes through here with the text's length in characters. SelStart and
// SelLength are each reported on their own through assign.
void TextBox::setCaret(int start, int length) {
    const auto sel = caret::clamped({start, length}, utf8Length(text_));
    assign(selStart_, sel.start, "SelStart");
    assign(selLength_, sel.length, "SelLength");
}

void TextBox::setSelStart(int v) {
    if (v < 0) raiseUi(uierr::kInvalidValue, "Invalid property value: SelStart");
    // Moving the start also empties the selection, while setSelLength keeps the start.
    setCaret(v, 0);
}

void TextBox::setSelLength(int v) {
    if (v < 0) raiseUi(uierr::kInvalidValue, "Invalid property value: SelLength");
    setCaret(selStart_, v);
}

void TextBox::setSelText(const std::string& t) { replace(selStart_, selLength_, t); }

void TextBox::replace(int start, int length, const std::string& with) {
    std::string next = caret::replaced(text_, start, length, with);
    const bool differs = next != text_;
    // The new text is stored before setCaret, so the caret is fitted to the new length. The caret
    // lands after the inserted text even when the text did not change.
    text_ = std::move(next);
    setCaret(start + utf8Length(with), 0);
    if (!differs) return;
    changed("Text", text_);
    raise(onChange);
}

void TextBox::apply(const caret::Edit& edit) {
    // Edits of any other kind change nothing.
    if (edit.kind == caret::Edit::kMove) setCaret(edit.range.start, 0);
    if (edit.kind == caret::Edit::kReplace) replace(edit.range.start, edit.range.length, edit.with);
}

void TextBox::userKeyDown(int& keyCode, int) {
    apply(caret::keyDown(keyCode, {selStart_, selLength_}, utf8Length(text_), locked_));
}

void TextBox::userChar(int keyAscii) {
    apply(caret::keyChar(keyAscii, {selStart_, selLength_}, utf8Length(text_), locked_, multiLine_,
                         maxLength_));
}

// Built once on first use. SelText reads the selection and writes by replacing it.
const PropertyTable<TextBox>& TextBox::propertyTable() {
    using C = TextBox;
    static const auto table = PropertyTable<C>()
                                  .add("Text", &C::text, &C::setText)
                                  .add("MaxLength", &C::maxLength, &C::setMaxLength)
                                  .add("Locked", &C::locked, &C::setLocked)
                                  .add("MultiLine", &C::multiLine, &C::setMultiLine)
                                  .add("PasswordChar", &C::passwordChar, &C::setPasswordChar)
                                  .add("Alignment", &C::alignment, &C::setAlignment)
                                  .add("SelStart", &C::selStart, &C::setSelStart)
                                  .add("SelLength", &C::selLength, &C::setSelLength)
                                  .add("SelText", &C::selText, &C::setSelText);
    return table;
}

}  // namespace ui
