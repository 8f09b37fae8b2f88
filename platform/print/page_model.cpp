#include "platform/print/page_model.h"

namespace print {

void PageWriter::printAt(int column, const std::string& text) {
    line_.runs.push_back(Run{column, text, font_});
    lineStarted_ = true;
}

void PageWriter::newLine() {
    line_.font = font_;
    document_.pages.back().lines.push_back(std::move(line_));
    line_ = Line{};
    lineStarted_ = false;
}

void PageWriter::newPage() {
    if (lineStarted_) newLine();
    document_.pages.emplace_back();
}

bool PageWriter::atPageStart() const {
    return !lineStarted_ && document_.pages.back().lines.empty();
}

Document PageWriter::document() const {
    Document d = document_;
    if (lineStarted_) {
        Line last = line_;
        last.font = font_;
        d.pages.back().lines.push_back(std::move(last));
    }
    // A page break at the end prints no blank page (the first page is always there).
    if (d.pages.size() > 1 && d.pages.back().lines.empty()) d.pages.pop_back();
    return d;
}

}  // namespace print
