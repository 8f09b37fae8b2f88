/*
 * Looks up a help text and its heading by kind and index, then formats the rich text box in
 * separate steps. The steps set the text, clear any emphasis left from the previous text,
 * emphasise the heading at the start and the first "Function:" label, and then park the caret.
 * Each step runs through ignoreStepByStep, so a failing selection does not stop the later ones.
 */
#include "editor/help_display.h"

#include <optional>
#include <string>

#include "platform/core/steps.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_box.h"
#include "text/help_texts.h"
#include "text/texts.h"

namespace editor {

namespace {

// Selection lengths of the display, in characters.
constexpr int kWholeText = 10000;
constexpr int kFunctionSearchLength = 1000;

// Returns no text for an index outside 0 to N-1, so index -1 or N never reads past the table.
template <std::size_t N>
std::optional<std::string> entryOf(const text::TextTable<N>& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return std::nullopt;
    return table[static_cast<std::size_t>(index)];
}

struct HelpEntry {
    std::optional<std::string> text;  // none: unknown kind or index outside the slots
    std::string heading;
};

// Tabs get an empty heading, which makes the heading step return early; an unknown kind yields
// neither text nor heading.
HelpEntry helpEntry(std::string_view kind, int index) {
    if (kind == kHelpNvi)
        return {entryOf(text::NviHelpTexts, index), text::MainTexts[text::main::kSnvtType]};
    if (kind == kHelpCp)
        return {entryOf(text::CpHelpTexts, index), text::MainTexts[text::main::kScptType]};
    if (kind == kHelpNvo)
        return {entryOf(text::NvoHelpTexts, index), text::MainTexts[text::main::kSnvtType]};
    if (kind == kHelpTab) return {entryOf(text::TabHelpTexts, index), {}};
    return {};
}

void select(ui::RichTextBox& box, int start, int length) {
    box.setSelStart(start);
    box.setSelLength(length);
}

void emphasise(ui::RichTextBox& box, bool on) {
    box.setSelBold(on);
    box.setSelUnderline(on);
}

}  // namespace

void showHelp(ui::RichTextBox& box, std::string_view kind, int index) {
    if (kind.empty()) return;
    const HelpEntry entry = helpEntry(kind, index);
    platform::ignoreStepByStep({
        [&] {
            if (entry.text) box.setText(*entry.text);
        },
        [&] {
            select(box, 0, kWholeText);
            emphasise(box, false);
        },
        [&] {
            // The help texts begin with their heading.
            const int length = ui::utf8Length(entry.heading);
            if (length == 0) return;
            select(box, 0, length);
            emphasise(box, true);
        },
        [&] {
            const std::string& function = text::MainTexts[text::main::kFunction];
            if (function.empty()) return;
            // The search is limited to the first 1000 characters, and utf8Substr counts
            // characters, not bytes.
            const std::string head = ui::utf8Substr(box.text(), 0, kFunctionSearchLength);
            const std::size_t at = head.find(function);
            if (at == std::string::npos) return;
            // find gives a byte offset, but the selection needs characters, so the prefix before
            // the match is measured with utf8Length. For example, in "Ä Function:" the match is at
            // byte 3, since "Ä" takes two bytes in UTF-8, so the selection starts at character 2.
            select(box, ui::utf8Length(std::string_view(head).substr(0, at)),
                   ui::utf8Length(function));
            emphasise(box, true);
        },
        [&] { select(box, kHelpCaret, 0); },
    });
}

}  // namespace editor
