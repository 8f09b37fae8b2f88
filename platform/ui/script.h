#pragma once
// The `ui ...` lines of director scripts: one line is one request to the form model, written
// `ui VERB FORM CONTROL[(INDEX)] ...` with words separated by blanks (the grammar and the
// requests are in docs/scripting.md). `qbx script` parses a line here and sends the request to
// the plug-in's process, which serves it with serveUiRequest (ui_requests.h); tests do both in
// their own process with runScriptLine, so tests and scripts say the same words.

#include <string_view>

#include "platform/ui/value.h"

namespace ui {

// The request of one line, with or without the leading "ui":
// "get fMain txtnci(5) Text" -> {"op":"get","form":"fMain","control":"txtnci","index":5,
// "property":"Text"}. A line that does not parse raises platform::Error (errc::kInvalidValue,
// source "ui") naming the missing or unexpected word and the usage of the verb.
Value parseScriptLine(std::string_view line);

// Parses the line and serves the request in this process; returns the reply's value.
Value runScriptLine(std::string_view line);

// The first blank-separated word of `rest`; `rest` keeps what follows, without blanks around
// it. Every line of a director script is split into its words this way.
std::string_view nextScriptWord(std::string_view& rest);
// `text` without the blanks (spaces and tabs) around it.
std::string_view trimBlanks(std::string_view text);

}  // namespace ui
