#pragma once
// The printed document as a model: pages of lines, each line a row of text runs placed at
// character columns, with the font size, bold and underline each run was printed with. Reports
// are composed with a PageWriter, which works like a line printer with a current font: set the
// font, print texts at columns, end the line, start a new page. Back ends (print_back_end.h)
// turn the model into pages of a printer or a PDF file.

#include <string>
#include <vector>

namespace print {

struct Font {
    double size = 10;  // points
    bool bold = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

struct Run {
    int column = 0;  // character columns of the run's font, counted from the left margin
    std::string text;
    Font font;
    bool operator==(const Run&) const = default;
};

struct Line {
    std::vector<Run> runs;
    // The font current when the line ended: the height of a line without runs.
    Font font;
    bool operator==(const Line&) const = default;
};

struct Page {
    std::vector<Line> lines;
};

struct Document {
    std::string title;  // the document's name in the printer queue or the PDF file
    std::vector<Page> pages;
};

class PageWriter {
  public:
    explicit PageWriter(std::string title = {}) : document_{std::move(title), {Page{}}} {}

    void setFontSize(double points) { font_.size = points; }
    void setBold(bool on) { font_.bold = on; }
    void setUnderline(bool on) { font_.underline = on; }
    const Font& font() const { return font_; }

    // Prints `text` at `column` of the current line with the current font.
    void printAt(int column, const std::string& text);
    // Ends the current line (an empty line when nothing was printed on it).
    void newLine();
    // Ends the current page; the next text starts a new one.
    void newPage();
    // Whether a page break was the last thing done.
    bool atPageStart() const;

    // The document so far. A page break with nothing printed after it adds no blank page, and a
    // started line counts as printed.
    Document document() const;

  private:
    Document document_;
    Line line_;
    bool lineStarted_ = false;
    Font font_;
};

}  // namespace print
