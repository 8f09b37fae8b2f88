/*
 * Draws a page-model document through Qt, either into a PDF file or onto a system printer, after
 * making sure a Qt application exists. The back end picks the output device from the target, sets
 * an A4 page with fixed margins and hands the device to Pages, which holds one QPainter for the
 * whole job. Pages walks the pages and lines in order and keeps a running vertical position. Each
 * line is as tall as the tallest font among the line and its runs, and a line that no longer fits
 * starts a new page. Runs are placed at character columns and cut so they stop before the next
 * run's column.
 */
#include "platform/qt/qt_printer.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <memory>

#include "platform/core/error.h"
#include "platform/print/print_back_end.h"
#include "platform/qt/qt_renderer.h"

namespace qtui {
namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Creates a QApplication only when none exists. Without a display or a chosen platform, it first
// switches Qt to the offscreen platform so PDF output still works. argc and argv are static
// because QApplication keeps references to them.
void ensureApplication() {
    if (QCoreApplication::instance()) return;
    if (!qtAvailable()) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "qbx";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // lives until the process ends
}

// The size is in points, and QFont(font, device) ties the metrics to the device's resolution, so
// every measurement taken from it is in device pixels.
QFont qtFont(const print::Font& f, QPaintDevice* device) {
    QFont font("Arial", -1);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    // No ligatures ("fi" as one glyph): the report's text reads back from the PDF as typed.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return QFont(font, device);
}

// The text shortened from its end until it fits `width`.
QString cutToWidth(const QString& text, const QFontMetricsF& metrics, double width) {
    // Removes one character at a time from the end and measures again after each removal; the
    // result is empty when even the first character is too wide.
    QString t = text;
    while (!t.isEmpty() && metrics.horizontalAdvance(t) > width) t.chop(1);
    return t;
}

class Pages {
  public:
    // begin() fails when the device cannot be opened, and the error names `where`. The paint area
    // excludes the margins and is in device pixels at the device's logical DPI, the same units as
    // the font metrics.
    Pages(QPagedPaintDevice& device, const std::string& where) : device_(device), where_(where) {
        if (!painter_.begin(&device))
            throw platform::Error(platform::errc::kIo, "print", "Cannot print to " + where);
        const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
        width_ = area.width();
        height_ = area.height();
    }
    // Ends the painter only when draw() did not, as when an exception stopped the job partway.
    ~Pages() {
        if (painter_.isActive()) painter_.end();
    }

    // Every model page after the first starts with newPage(). drawLine can also break a page, so
    // one model page may print as several. end() flushes the output, so its failure is reported.
    void draw(const print::Document& document) {
        bool first = true;
        for (const auto& page : document.pages) {
            if (!first) newPage();
            first = false;
            for (const auto& line : page.lines) drawLine(line);
        }
        if (!painter_.end())
            throw platform::Error(platform::errc::kIo, "print",
                                  "Cannot finish printing to " + where_);
    }

  private:
    void newPage() {
        if (!device_.newPage())
            throw platform::Error(platform::errc::kIo, "print", "Cannot start a page on " + where_);
        // The next line starts at the top of the new page's paint area.
        y_ = 0;
    }

    // Example: column 10 in a font whose average character width is 25 device pixels gives x =
    // 250.
    double column(const print::Run& run) {
        return run.column * QFontMetricsF(qtFont(run.font, &device_)).averageCharWidth();
    }

    void drawLine(const print::Line& line) {
        double ascent = QFontMetricsF(qtFont(line.font, &device_)).ascent();
        double height = QFontMetricsF(qtFont(line.font, &device_)).lineSpacing();
        for (const auto& run : line.runs) {
            const QFontMetricsF m(qtFont(run.font, &device_));
            ascent = std::max(ascent, m.ascent());
            height = std::max(height, m.lineSpacing());
        }
        // The y_ > 0 test stops a line taller than a whole page from breaking pages without end;
        // such a line is drawn at the top and runs past the bottom.
        if (y_ > 0 && y_ + height > height_) newPage();  // a full page continues on the next
        const double baseline = y_ + ascent;
        for (size_t i = 0; i < line.runs.size(); ++i) {
            const auto& run = line.runs[i];
            const QFont font = qtFont(run.font, &device_);
            const double x = column(run);
            const QFontMetricsF m(font);
            // Up to half a character before the next column, or up to the right margin.
            const bool last = i + 1 == line.runs.size();
            // Example: the next run at x = 400 with an average width of 20 gives end = 390, so
            // this run's text is cut to 390 − x pixels.
            const double end = last ? width_ : column(line.runs[i + 1]) - m.averageCharWidth() / 2;
            // A run whose column lies beyond the next one's prints nothing rather than over it.
            if (end <= x) continue;
            painter_.setFont(font);
            painter_.drawText(QPointF(x, baseline), cutToWidth(qs(run.text), m, end - x));
        }
        y_ += height;
    }

    QPagedPaintDevice& device_;
    std::string where_;
    QPainter painter_;
    double width_ = 0, height_ = 0, y_ = 0;
};

void setUpPage(QPagedPaintDevice& device) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(12, 12, 6, 12), QPageLayout::Millimeter);
}

class QtBackEnd : public print::BackEnd {
  public:
    void print(const print::Document& document, const print::Target& target) override {
        ensureApplication();
        if (!target.pdfPath.empty()) {
            QPdfWriter writer(qs(target.pdfPath));
            writer.setResolution(300);
            writer.setTitle(qs(document.title));
            writer.setCreator("Korvane_MBX-440");
            setUpPage(writer);
            Pages(writer, "the file " + target.pdfPath).draw(document);
            return;
        }
        QPrinter printer(QPrinter::HighResolution);
        if (!target.printerName.empty()) printer.setPrinterName(qs(target.printerName));
        const std::string where =
            "the printer " +
            (target.printerName.empty() ? std::string("(default)") : target.printerName);
        if (!printer.isValid())
            throw platform::Error(platform::errc::kIo, "print", "Cannot use " + where);
        printer.setCopyCount(std::max(1, target.copies));
        printer.setDocName(qs(document.title));
        setUpPage(printer);
        Pages(printer, where).draw(document);
    }
};

}  // namespace

void installQtPrinter() { print::installBackEnd(std::make_shared<QtBackEnd>()); }

}  // namespace qtui
