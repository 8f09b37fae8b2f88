#pragma once
// The lines a transfer writes to the log, one function per form. S is the name of the written
// device's first subsystem, D the device's name, N the catalogue name, V the value read back.
//
//   A  input variable written               S : D:  N = V
//   B  one device, any but the type rows    S : D: N = V
//   C  one device, a type row               S : D: N  =  V
//   D  several devices, any row             S : D :   N  =  V
//   E  a type row whose variable is bound   S : D :   N Could not change SNVT-Type, NV is binded.

#include <array>
#include <string>

namespace transfer::rules {

// Who the line is about: the written device's first subsystem and its name.
struct LineHead {
    std::string subsystem;
    std::string device;
};

std::string formA(const LineHead& h, const std::string& name, const std::string& value);
std::string formB(const LineHead& h, const std::string& name, const std::string& value);
std::string formC(const LineHead& h, const std::string& name, const std::string& value);
std::string formD(const LineHead& h, const std::string& name, const std::string& value);
std::string formE(const LineHead& h, const std::string& name);

// The three request lines before the first written variable, and before the first parameter.
std::array<std::string, 3> variablesHeader();
std::array<std::string, 3> parametersHeader();
// The error line of a device-specific row when synchronising.
std::string cannotSynchronize(const std::string& name);
// The five error lines after the transfer for a row still marked.
std::array<std::string, 5> leftOverLines();
// The error line of an automatic retry.
std::string repeating(const std::string& description);

}  // namespace transfer::rules
