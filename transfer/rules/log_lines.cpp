/*
 * Builds each log line of a transfer from a subsystem and device head, a catalogue name and the
 * value read back, taking fixed wording from text::MainTexts.
 */
#include "transfer/rules/log_lines.h"

#include "text/texts.h"

namespace transfer::rules {

namespace {
// Only the text between the device name and the rest varies: for subsystem S and device D, head(h,
// " :   ") gives "S : D :   ".
std::string head(const LineHead& h, const char* afterDevice) {
    return h.subsystem + " : " + h.device + afterDevice;
}
// The index is one of the text::main constants, used as it is.
const std::string& mainText(std::size_t index) { return text::MainTexts[index]; }
}  // namespace

std::string formA(const LineHead& h, const std::string& name, const std::string& value) {
    return head(h, ":  ") + name + " = " + value;
}
std::string formB(const LineHead& h, const std::string& name, const std::string& value) {
    return head(h, ": ") + name + " = " + value;
}
std::string formC(const LineHead& h, const std::string& name, const std::string& value) {
    return head(h, ": ") + name + "  =  " + value;
}
std::string formD(const LineHead& h, const std::string& name, const std::string& value) {
    return head(h, " :   ") + name + "  =  " + value;
}
std::string formE(const LineHead& h, const std::string& name) {
    return head(h, " :   ") + name + " " + mainText(text::main::kSnvtTypeBound);
}

std::array<std::string, 3> variablesHeader() {
    return {"", mainText(text::main::kWritingNetworkVariables), ""};
}
std::array<std::string, 3> parametersHeader() {
    return {"", mainText(text::main::kWritingParameters), ""};
}
std::string cannotSynchronize(const std::string& name) {
    return name + mainText(text::main::kCannotSynchronize);
}
// The first of the five lines is empty; the other four are the left-over texts in order.
std::array<std::string, 5> leftOverLines() {
    using namespace text::main;
    return {"", mainText(kLeftOver1), mainText(kLeftOver2), mainText(kLeftOver3),
            mainText(kLeftOver4)};
}
std::string repeating(const std::string& description) {
    return description + mainText(text::main::kRepeating);
}

}  // namespace transfer::rules
