#pragma once
// The platform home of a benchmark: a fresh temporary folder (QBX_HOME) with one MBX-440
// (variant 9, "Configured online") named "Office" in subsystem "Floor" of network "Bench", and
// the main window's log control registered by identifier, as in the plug-in's own process.

#include <cstdint>
#include <filesystem>
#include <string>

struct BenchHome {
    std::filesystem::path home;
    int64_t deviceId = 0;
};

// `tag` names the folder (one per benchmark program and process). With `devices` above one, the
// template gets that many devices in all ("Office" first, then "Device 2" ...), spread evenly
// over `subsystems` subsystems ("Floor", then "Floor 2" ...) in that order.
BenchHome makeBenchHome(const std::string& tag, int devices = 1, int subsystems = 1);
