/*
 * Parses status text into StatusFlags and wraps reading functions into ObjectStatus and
 * ObjectAlarm objects that call their function again on every read.
 */
#include "devctrls/unifex_status.h"

#include <sstream>
#include <vector>

#include "platform/core/error.h"

namespace devctrls {

StatusFlags StatusFlags::parse(std::string_view text) {
    auto bad = [&](const std::string& why) {
        return platform::Error(platform::errc::kInvalidValue, "WcxDevCtrs",
                               "Invalid object status \"" + std::string(text) + "\": " + why);
    };
    std::istringstream in{std::string(text)};
    std::vector<std::string> fields;
    // Fields are split on any whitespace, so runs of spaces or line breaks between the digits are
    // accepted.
    for (std::string f; in >> f;) fields.push_back(f);
    if (fields.size() != kStatusFlagCount + 1)
        throw bad("expected " + std::to_string(kStatusFlagCount + 1) + " fields");
    StatusFlags s;
    const std::string& id = fields[0];
    // The length and digit checks run first, so stol never sees text that is too long or not
    // numeric. "70000" passes them but fails the 65535 bound, while "65535" gives id 65535.
    if (id.empty() || id.size() > 5 || id.find_first_not_of("0123456789") != std::string::npos ||
        std::stol(id) > 65535)
        throw bad("object id out of range");
    s.objectId = std::stoi(id);
    for (int f = 0; f < kStatusFlagCount; ++f) {
        const std::string& v = fields[f + 1];
        // Only the exact texts "0" and "1" pass. The error counts flags from 1, so a bad value in
        // field two is reported as flag 1.
        if (v != "0" && v != "1") throw bad("flag " + std::to_string(f + 1) + " is not 0 or 1");
        s.flags[f] = v == "1";
    }
    return s;
}

namespace {
class FunctionStatus final : public ObjectStatus {
  public:
    explicit FunctionStatus(std::function<StatusFlags()> fn) : read_(std::move(fn)) {}
    StatusFlags read() const override { return read_(); }

  private:
    std::function<StatusFlags()> read_;
};

class FieldsAlarm final : public ObjectAlarm {
  public:
    explicit FieldsAlarm(std::function<AlarmFields()> fn) : read_(std::move(fn)) {}
    AlarmFields read() const override { return read_(); }

  private:
    std::function<AlarmFields()> read_;
};
}  // namespace

std::shared_ptr<ObjectStatus> statusFrom(std::function<StatusFlags()> read) {
    return std::make_shared<FunctionStatus>(std::move(read));
}

std::shared_ptr<ObjectStatus> statusFromText(std::function<std::string()> readText) {
    // Parsing happens inside each read, so a malformed text throws from read() rather than when
    // the object is created.
    return statusFrom([read = std::move(readText)] { return StatusFlags::parse(read()); });
}

std::shared_ptr<ObjectAlarm> alarmFrom(std::function<AlarmFields()> readFields) {
    return std::make_shared<FieldsAlarm>(std::move(readFields));
}

}  // namespace devctrls
