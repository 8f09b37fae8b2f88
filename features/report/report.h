#pragma once
// The printed report of the opened device as a page model: a header with the device's identity
// and the date on every page, then the sections of the print choice with the values the
// catalogue holds (what the editor shows). This part knows no window; the print menu gathers
// the header and the button elements' texts and hands the document to the printer.

#include <array>
#include <string>

#include "model/catalogue.h"
#include "model/view_settings.h"
#include "platform/print/page_model.h"

namespace features {

struct ReportHeader {
    std::string deviceName;
    std::string nodeId;
    std::string programId;
    std::string subsystem;  // the first subsystem the device belongs to
    std::string date;
    std::string time;
};

// Character columns of the report.
inline constexpr int kHeaderLabelColumn = 8;
inline constexpr int kHeaderValueColumn = 24;
inline constexpr int kDeviceNameColumn = 26;
inline constexpr int kDateLabelColumn = 55;
inline constexpr int kDateColumn = 65;
inline constexpr int kTimeColumn = 79;
inline constexpr int kOwnerColumn = 10;
inline constexpr int kNameColumn = 36;
inline constexpr int kValueColumn = 66;
inline constexpr int kObjectHeadingColumn = 8;
inline constexpr int kVariableHeadingColumn = 28;
inline constexpr int kValueHeadingColumn = 51;
inline constexpr int kSectionTitleColumn = 30;
// The property rows that start a new page.
inline constexpr int kCpPageBreakRows[] = {35, 76};

// The report in the language of the text tables. `elements` are the texts of the nine button
// elements, printed in place of row 10's own value.
print::Document composeReport(const model::Catalogue& catalogue,
                              const std::array<std::string, model::kChannelCount>& elements,
                              const ReportHeader& header, const model::PrintChoice& choice);

}  // namespace features
