/*
 * Turns the catalogue into a page model through Report, a thin layer over print::PageWriter that
 * sets fonts and columns for each kind of line. The page header is written once for the first
 * section and again after each page break. The sections follow the order properties, input
 * variables, output variables, each present only when ticked in the print choice. The property
 * section breaks before rows 35 and 76 and repeats the page header and its title there.
 */
#include "features/report/report.h"

#include <algorithm>

#include "text/texts.h"

namespace features {
namespace {

using text::MainTexts;
namespace id = text::main;

// Font sizes of the device-name title, the headings and the value rows.
constexpr double kTitleSize = 18;
constexpr double kHeadingSize = 12;
constexpr double kRowSize = 10;

class Report {
  public:
    // header_ is kept by reference, so the header must outlive the Report; in composeReport both
    // live for the whole call.
    explicit Report(const ReportHeader& header) : out_(header.deviceName), header_(header) {}

    // Ends with bold and underline still on after the column headings; propertiesTitle relies on
    // this, sectionTitle sets both itself.
    void pageHeader() {
        out_.setFontSize(kTitleSize);
        out_.setBold(true);
        out_.newLine();
        out_.printAt(kDeviceNameColumn, header_.deviceName);
        out_.newLine();
        out_.newLine();
        out_.setFontSize(kHeadingSize);
        out_.setBold(false);
        out_.printAt(kHeaderLabelColumn, "KernixID:");
        out_.printAt(kHeaderValueColumn, header_.nodeId);
        out_.printAt(kDateLabelColumn, MainTexts[id::kDate]);
        out_.printAt(kDateColumn, header_.date);
        out_.printAt(kTimeColumn, header_.time);
        out_.newLine();
        out_.printAt(kHeaderLabelColumn, "ProgID:");
        out_.printAt(kHeaderValueColumn, header_.programId);
        out_.newLine();
        out_.printAt(kHeaderLabelColumn, "Subsystem");
        out_.printAt(kHeaderValueColumn, header_.subsystem);
        out_.newLine();
        out_.newLine();
        out_.newLine();
        out_.setBold(true);
        out_.setUnderline(true);
        out_.printAt(kObjectHeadingColumn, MainTexts[id::kObject]);
        out_.printAt(kVariableHeadingColumn, MainTexts[id::kVariable]);
        out_.printAt(kValueHeadingColumn, MainTexts[id::kValue]);
        out_.newLine();
        out_.newLine();
    }

    // The properties' title; the page header left bold and underline on.
    void propertiesTitle() {
        // Only the size is set; bold and underline come from the page header, so this must follow
        // pageHeader directly.
        out_.setFontSize(kHeadingSize);
        out_.printAt(kSectionTitleColumn, MainTexts[id::kConfigurationParameters]);
        out_.newLine();
        out_.newLine();
        plainText();
    }

    void sectionTitle(const std::string& title) {
        out_.setFontSize(kHeadingSize);
        out_.setBold(true);
        out_.setUnderline(true);
        out_.newLine();
        out_.printAt(kSectionTitleColumn, title);
        out_.newLine();
        out_.newLine();
        plainText();
    }

    void row(const std::string& owner, const std::string& name, const std::string& value) {
        // Each row sets its size again because the titles leave the heading size behind.
        out_.setFontSize(kRowSize);
        out_.printAt(kOwnerColumn, owner);
        out_.printAt(kNameColumn, name);
        out_.printAt(kValueColumn, value);
        out_.newLine();
    }

    void newPage() { out_.newPage(); }
    print::Document document() const { return out_.document(); }

  private:
    void plainText() {
        out_.setBold(false);
        out_.setUnderline(false);
    }

    print::PageWriter out_;
    const ReportHeader& header_;
};

// A linear search over the two break rows.
bool startsPage(int row) {
    return std::find(std::begin(kCpPageBreakRows), std::end(kCpPageBreakRows), row) !=
           std::end(kCpPageBreakRows);
}

}  // namespace

print::Document composeReport(const model::Catalogue& catalogue,
                              const std::array<std::string, model::kChannelCount>& elements,
                              const ReportHeader& header, const model::PrintChoice& choice) {
    Report report(header);
    report.pageHeader();
    // Every section but the last ends with a new page; the next section writes a page header only
    // after such a break, since the first page already has one from above.
    bool brokeAfterSection = false;
    if (choice.PrintCp) {
        report.propertiesTitle();
        for (int r = 0; r < catalogue.CpCount; ++r) {
            const auto& row = catalogue.CpTable[r];
            // Row 10 becomes nine lines, one per element text, all with row 10's owner and name.
            if (r == model::kCpDiConfigRow) {
                for (const auto& element : elements) report.row(row.CpOwner, row.CpName, element);
                continue;
            }
            // Only rows below CpCount can trigger a break.
            if (startsPage(r)) {
                report.newPage();
                report.pageHeader();
                report.propertiesTitle();
            }
            report.row(row.CpOwner, row.CpName, row.CpValue);
        }
        // The properties end their page even when no further section follows.
        report.newPage();
        brokeAfterSection = true;
    }
    if (choice.PrintNvi) {
        if (brokeAfterSection) report.pageHeader();
        report.sectionTitle("nvi's");
        for (int n = 0; n < catalogue.NviCount; ++n) {
            const auto& row = catalogue.NviTable[n];
            report.row(row.NviOwner, row.NviName, row.NviValue);
        }
        report.newPage();
        brokeAfterSection = true;
    }
    if (choice.PrintNvo) {
        if (brokeAfterSection) report.pageHeader();
        report.sectionTitle("nvo's");
        for (int n = 0; n < catalogue.NvoCount; ++n) {
            const auto& row = catalogue.NvoTable[n];
            report.row(row.NvoOwner, row.NvoName, row.NvoValue);
        }
    }
    // The document is taken from the writer once all sections are written.
    return report.document();
}

}  // namespace features
