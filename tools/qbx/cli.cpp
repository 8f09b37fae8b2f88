/*
 * Implements the argument accessors and the database context shared by every qbx command, plus a
 * JSON printer and an integer parser. Context::server opens the home's network database on first
 * use and keeps it for later calls. openSystem and device both go through it, so whichever runs
 * first triggers the opening. A bad command line surfaces as UsageError, and a missing database as
 * platform::Error.
 */
#include "tools/qbx/cli.h"

#include <charconv>
#include <iostream>

#include "platform/core/error.h"
#include "platform/netdb/service_objects.h"

namespace qbx {

const std::string& Args::at(size_t i, const char* what) const {
    if (i >= positional_.size()) throw UsageError(std::string("missing ") + what);
    return positional_[i];
}

const std::string* Args::option(const std::string& name) const {
    auto it = options_.find(name);
    return it == options_.end() ? nullptr : &it->second;
}

void Args::setPositional(size_t i, std::string value) {
    // Pads with empty strings so positions can be set out of order: setting 2 first leaves 0 and 1
    // empty.
    if (positional_.size() <= i) positional_.resize(i + 1);
    positional_[i] = std::move(value);
}

netdb::ObjectServer& Context::server() {
    if (!server_) {
        // The database file is checked before anything is created, so a home without one fails
        // with a hint. server_ stays null, and the next call checks again.
        if (!std::filesystem::exists(netdb::Store::databaseFile(home_)))
            throw platform::Error(
                platform::errc::kState, "qbx",
                "No network database in " + home_.string() + ": run \"qbx init\" first");
        server_ = std::make_unique<netdb::ObjectServer>(home_);
        server_->Open();
    }
    return *server_;
}

std::shared_ptr<netdb::System> Context::openSystem(const std::string& network) {
    return netdb::openFirstSystem(server(), network);
}

std::shared_ptr<netdb::AppDevice> Context::device(const std::string& path) {
    auto parts = netdb::splitDevicePath(path);
    if (!parts) throw UsageError("a device path is NETWORK/SUBSYSTEM/DEVICE, not \"" + path + "\"");
    return netdb::openDevice(server(), *parts);
}

void printJson(const nlohmann::json& value) { std::cout << value.dump(2) << "\n"; }

int toInt(const std::string& text, const char* what) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars alone accepts a prefix, stopping at the x of "12x", so the end check rejects
    // trailing text. Out-of-range values fail through ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw UsageError(std::string(what) + " must be a whole number, not \"" + text + "\"");
    return v;
}

}  // namespace qbx
