// The build-time tool that turns the program's documents into their shipped form:
//
//   qbx_make_documents pdf SOURCE.txt OUT.pdf   a text source as an A4 PDF
//   qbx_make_documents cursor OUT.cur           the pointing-hand cursor (32 x 32, hot spot at
//                                               the finger tip)
//
// The text source is plain UTF-8: "# " a title, "## " a section, "| a | b |" table rows (the
// first row of a table is its heading), "1. " numbered steps, blank lines between paragraphs.
// Runs without a display (the offscreen platform).

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

namespace {

QString escaped(const QString& s) { return s.toHtmlEscaped(); }

QString toHtml(const QString& source) {
    QString html = "<html><body style=\"font-family: sans-serif; font-size: 10pt;\">";
    enum class Block { None, Paragraph, Table, Steps } open = Block::None;
    bool tableHead = false;
    auto close = [&] {
        if (open == Block::Paragraph) html += "</p>";
        if (open == Block::Table) html += "</table>";
        if (open == Block::Steps) html += "</ol>";
        open = Block::None;
    };
    for (const QString& raw : source.split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            close();
        } else if (line.startsWith("## ")) {
            close();
            html += "<h2>" + escaped(line.mid(3)) + "</h2>";
        } else if (line.startsWith("# ")) {
            close();
            html += "<h1>" + escaped(line.mid(2)) + "</h1>";
        } else if (line.startsWith('|')) {
            if (open != Block::Table) {
                close();
                html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">";
                open = Block::Table;
                tableHead = true;
            }
            QStringList cells = line.mid(1, line.size() - 2).split('|');
            html += "<tr>";
            // The first column names a property or a code: it keeps its name on one line.
            for (int i = 0; i < cells.size(); ++i)
                html += QString(tableHead ? "<th align=\"left\"%1>" : "<td%1>")
                            .arg(i == 0 ? " style=\"white-space: nowrap\"" : "") +
                        escaped(cells[i].trimmed()) + (tableHead ? "</th>" : "</td>");
            html += "</tr>";
            tableHead = false;
        } else if (line.size() > 2 && line[0].isDigit() && line.indexOf(". ") > 0 &&
                   line.indexOf(". ") < 3) {
            if (open != Block::Steps) {
                close();
                html += "<ol>";
                open = Block::Steps;
            }
            html += "<li>" + escaped(line.mid(line.indexOf(". ") + 2)) + "</li>";
        } else {
            if (open != Block::Paragraph) {
                close();
                html += "<p>";
                open = Block::Paragraph;
            } else {
                html += " ";
            }
            html += escaped(line);
        }
    }
    close();
    return html + "</body></html>";
}

int writePdf(const QString& sourcePath, const QString& outPath) {
    QFile in(sourcePath);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(sourcePath));
        return 1;
    }
    const QString source = QString::fromUtf8(in.readAll());
    QPdfWriter pdf(outPath);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // QTextDocument::print keeps a margin of its own (2 cm); the page adds none.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // The document is laid out at the screen resolution its point sizes assume.
    pdf.setResolution(96);
    pdf.setCreator("Korvane Controls Ltd");
    pdf.setTitle(source.section('\n', 0, 0).mid(2).trimmed());
    QTextDocument doc;
    doc.setHtml(toHtml(source));
    doc.print(&pdf);
    return QFile::exists(outPath) ? 0 : 1;
}

// A pointing hand: the index finger up, the other fingers folded, drawn in black with a white
// outline on transparent ground.
QImage hand() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(9, 1, 5, 17), 2.5, 2.5);    // index finger
    path.addRoundedRect(QRectF(13, 9, 5, 10), 2.5, 2.5);   // middle finger
    path.addRoundedRect(QRectF(17, 10, 5, 10), 2.5, 2.5);  // ring finger
    path.addRoundedRect(QRectF(21, 11, 5, 10), 2.5, 2.5);  // little finger
    path.addRoundedRect(QRectF(4, 14, 6, 9), 3, 3);        // thumb
    path.addRoundedRect(QRectF(7, 16, 19, 14), 4, 4);      // palm
    path = path.simplified();
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(path);
    return image;
}

int writeCursor(const QString& outPath) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    if (!writer.write(hand())) {
        std::fprintf(stderr, "cannot draw the cursor: %s\n", qPrintable(writer.errorString()));
        return 1;
    }
    // An icon file becomes a cursor file: type 2 in the header, and in the one directory entry
    // the hot spot (x, y) in place of colour planes and bit count.
    QByteArray bytes = buffer.data();
    if (bytes.size() < 22) return 1;
    bytes[2] = 2;
    bytes[3] = 0;
    const char hotspot[] = {11, 0, 1, 0};
    for (int i = 0; i < 4; ++i) bytes[10 + i] = hotspot[i];
    QFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(outPath));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == "pdf") return writePdf(args[2], args[3]);
    if (args.size() == 3 && args[1] == "cursor") return writeCursor(args[2]);
    std::fprintf(stderr, "usage: qbx_make_documents pdf SOURCE.txt OUT.pdf | cursor OUT.cur\n");
    return 2;
}
