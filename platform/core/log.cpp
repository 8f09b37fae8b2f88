/*
 * Formats each line with a local timestamp and the component, then writes diagnostic lines to
 * stderr and to an optional append-mode log file; debug lines go to the file, and to stderr only
 * when QBX_DEBUG is set.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace platform {
namespace {
std::FILE* logFile = nullptr;

std::string stamped(std::string_view component, std::string_view message) {
    std::time_t t = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&t));
    return std::string(stamp) + " [" + std::string(component) + "] " + std::string(message) + "\n";
}

void toFile(const std::string& line) {
    if (!logFile) return;
    std::fputs(line.c_str(), logFile);
    // Flushed after every line, so the file already holds each line before the next one is
    // written.
    std::fflush(logFile);
}
}  // namespace

void setLogFile(const char* path) {
    if (logFile) std::fclose(logFile);
    // A file that cannot be opened leaves logging on stderr only.
    logFile = path ? std::fopen(path, "a") : nullptr;
}

void logLine(std::string_view component, std::string_view message) {
    const std::string line = stamped(component, message);
    std::fputs(line.c_str(), stderr);
    toFile(line);
}

void debugLine(std::string_view component, std::string_view message) {
    const std::string line = stamped(component, "debug: " + std::string(message));
    if (std::getenv("QBX_DEBUG")) std::fputs(line.c_str(), stderr);
    toFile(line);
}

}  // namespace platform
