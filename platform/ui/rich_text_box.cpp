/*
 * Keeps the text alongside formats_, which holds one CharFormat per character, plus caretFormat_
 * for text typed or inserted at the caret. Every edit goes through replace(), which splices
 * formats_ in step with the text, and setCaret(), which clamps the selection and takes the caret
 * format from the neighbouring character. The Sel* formatting setters change characters through
 * format(), and the getters read through selectionAll(). runs() merges formats_ into runs for
 * renderers, which are published lazily as "Runs" after each change. Keys become moves or
 * replacements through caret::keyDown/keyChar, and apply() carries them out.
 */
#include "platform/ui/rich_text_box.h"

#include "platform/ui/caret_editing.h"
#include "platform/ui/props.h"

namespace ui {

RichTextBox::RichTextBox(Form* form, std::string name, int index)
    : WithProperties(form, std::move(name), index) {
    foreColor_ = vbWindowText;
    backColor_ = vbWindowBackground;
}

Value RichTextBox::runsValue() const {
    Value out = Value::array();
    for (const auto& r : runs())
        out.push_back({{"start", r.start},
                       {"length", r.length},
                       {"bold", r.format.bold},
                       {"italic", r.format.italic},
                       {"underline", r.format.underline},
                       {"color", r.format.color},
                       {"size", r.format.size}});
    return out;
}

// Merges neighbouring equal formats. For example, bold, bold, plain gives {0,2,bold} and
// {2,1,plain}. An empty text gives no runs.
std::vector<FormatRun> RichTextBox::runs() const {
    std::vector<FormatRun> out;
    for (size_t i = 0; i < formats_.size(); ++i) {
        if (!out.empty() && out.back().format == formats_[i])
            ++out.back().length;
        else
            out.push_back({static_cast<int>(i), 1, formats_[i]});
    }
    return out;
}

// Setting the same text returns early, so existing formatting survives. Otherwise every character
// gets the format built from the font properties.
void RichTextBox::setText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    CharFormat plain;
    plain.size = fontSize();
    plain.bold = fontBold();
    plain.italic = fontItalic();
    plain.underline = fontUnderline();
    // The size comes from utf8Length, which counts characters rather than bytes, so indices into
    // formats_ match SelStart and SelLength.
    formats_.assign(static_cast<size_t>(utf8Length(text_)), plain);
    caretFormat_ = plain;
    // The caret moves to the end before the Text notification, so onSelChange can fire before
    // onChange.
    setCaret(utf8Length(text_), 0);
    changed("Text", text_);
    changedLazy("Runs", [this] { return runsValue(); });
    raise(onChange);
}

void RichTextBox::setLocked(bool v) { assign(locked_, v, "Locked"); }

std::string RichTextBox::selText() const { return utf8Substr(text_, selStart_, selLength_); }

// The range is clamped to the text length first. caretFormat_ is refreshed even when the caret did
// not move. At position 0 with nothing selected, it keeps its current value.
void RichTextBox::setCaret(int start, int length) {
    const auto sel = caret::clamped({start, length}, utf8Length(text_));
    start = sel.start;
    length = sel.length;
    bool moved = start != selStart_ || length != selLength_;
    assign(selStart_, start, "SelStart");
    assign(selLength_, length, "SelLength");
    // The caret takes the format of the character before it (or the first selected one).
    if (length > 0)
        caretFormat_ = formats_[static_cast<size_t>(start)];
    else if (start > 0)
        caretFormat_ = formats_[static_cast<size_t>(start - 1)];
    if (moved) raise(onSelChange);
}

void RichTextBox::setSelStart(int v) {
    if (v < 0) raiseUi(uierr::kInvalidValue, "Invalid property value: SelStart");
    setCaret(v, 0);
}

void RichTextBox::setSelLength(int v) {
    if (v < 0) raiseUi(uierr::kInvalidValue, "Invalid property value: SelLength");
    setCaret(selStart_, v);
}

// Relies on start..start+length lying inside the text, since formats_ is erased at those indices
// unchecked.
void RichTextBox::replace(int start, int length, const std::string& with) {
    std::string next = caret::replaced(text_, start, length, with);
    // The format is captured before setCaret, because setCaret replaces caretFormat_ from a
    // neighbouring character. When the inserted text is empty (a deletion), that neighbour's
    // format would win; restoring fmt afterwards keeps typing in the same format.
    CharFormat fmt = caretFormat_;
    formats_.erase(formats_.begin() + start, formats_.begin() + start + length);
    formats_.insert(formats_.begin() + start, static_cast<size_t>(utf8Length(with)), fmt);
    bool differs = next != text_;
    text_ = std::move(next);
    setCaret(start + utf8Length(with), 0);
    caretFormat_ = fmt;
    // A replacement that leaves the text unchanged sends no notifications, although the format
    // splice above has already happened.
    if (!differs) return;
    changed("Text", text_);
    changedLazy("Runs", [this] { return runsValue(); });
    raise(onChange);
}

void RichTextBox::setSelText(const std::string& t) { replace(selStart_, selLength_, t); }

// A mixed selection gives a default-constructed value: false for the flags, and 0 for colour and
// size. For example, one bold and one plain character make selBold false.
template <class Get>
auto RichTextBox::selectionAll(Get get) const {
    if (selLength_ == 0) return get(caretFormat_);
    auto first = get(formats_[static_cast<size_t>(selStart_)]);
    for (int i = selStart_; i < selStart_ + selLength_; ++i)
        if (get(formats_[static_cast<size_t>(i)]) != first) return decltype(first){};
    return first;
}

// With nothing selected, only caretFormat_ changes and nothing is notified. Otherwise the
// selection and the caret format both change, and Runs is notified only when a character's format
// actually differed.
template <class Apply>
void RichTextBox::format(Apply apply) {
    if (selLength_ == 0) {
        apply(caretFormat_);
        return;
    }
    bool any = false;
    for (int i = selStart_; i < selStart_ + selLength_; ++i) {
        CharFormat before = formats_[static_cast<size_t>(i)];
        apply(formats_[static_cast<size_t>(i)]);
        any = any || !(before == formats_[static_cast<size_t>(i)]);
    }
    apply(caretFormat_);
    if (any) changedLazy("Runs", [this] { return runsValue(); });
}

bool RichTextBox::selBold() const {
    return selectionAll([](const CharFormat& f) { return f.bold; });
}
bool RichTextBox::selItalic() const {
    return selectionAll([](const CharFormat& f) { return f.italic; });
}
bool RichTextBox::selUnderline() const {
    return selectionAll([](const CharFormat& f) { return f.underline; });
}
OleColor RichTextBox::selColor() const {
    return selectionAll([](const CharFormat& f) { return f.color; });
}
double RichTextBox::selFontSize() const {
    return selectionAll([](const CharFormat& f) { return f.size; });
}
void RichTextBox::setSelBold(bool v) {
    format([v](CharFormat& f) { f.bold = v; });
}
void RichTextBox::setSelItalic(bool v) {
    format([v](CharFormat& f) { f.italic = v; });
}
void RichTextBox::setSelUnderline(bool v) {
    format([v](CharFormat& f) { f.underline = v; });
}
void RichTextBox::setSelColor(OleColor c) {
    format([c](CharFormat& f) { f.color = c; });
}
void RichTextBox::setSelFontSize(double s) {
    format([s](CharFormat& f) { f.size = s; });
}

// Edits of any other kind are left without effect.
void RichTextBox::apply(const caret::Edit& edit) {
    if (edit.kind == caret::Edit::kMove) setCaret(edit.range.start, 0);
    if (edit.kind == caret::Edit::kReplace) replace(edit.range.start, edit.range.length, edit.with);
}

void RichTextBox::userKeyDown(int& keyCode, int) {
    apply(caret::keyDown(keyCode, {selStart_, selLength_}, utf8Length(text_), locked_));
}

void RichTextBox::userChar(int keyAscii) {
    apply(caret::keyChar(keyAscii, {selStart_, selLength_}, utf8Length(text_), locked_, true));
}

// Built once on first use. Runs is registered with a getter only.
const PropertyTable<RichTextBox>& RichTextBox::propertyTable() {
    using C = RichTextBox;
    static const auto table = PropertyTable<C>()
                                  .add("Text", &C::text, &C::setText)
                                  .add("Locked", &C::locked, &C::setLocked)
                                  .add("SelStart", &C::selStart, &C::setSelStart)
                                  .add("SelLength", &C::selLength, &C::setSelLength)
                                  .add("SelText", &C::selText, &C::setSelText)
                                  .add("SelBold", &C::selBold, &C::setSelBold)
                                  .add("SelItalic", &C::selItalic, &C::setSelItalic)
                                  .add("SelUnderline", &C::selUnderline, &C::setSelUnderline)
                                  .add("SelColor", &C::selColor, &C::setSelColor)
                                  .add("SelFontSize", &C::selFontSize, &C::setSelFontSize)
                                  .add("Runs", &C::runsValue);
    return table;
}

}  // namespace ui
