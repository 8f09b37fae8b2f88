#pragma once
// Starting another program from the shell, without waiting for it.

#include <filesystem>
#include <string>
#include <vector>

namespace shell {

// Window styles of a started program; programs without windows ignore them.
inline constexpr int vbNormalFocus = 1;
inline constexpr int vbMinimizedNoFocus = 6;

// Starts `program` with `arguments` as a process of its own (it outlives the caller and is never
// waited for). A program given by its bare name is looked for in `programFolder` first and then
// along PATH, the way a shell finds a program beside the one that starts it. Returns once the
// program runs; throws platform::Error (errc::kIo) naming the program and the reason when it
// cannot be found or started.
void startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& programFolder, int windowStyle = vbNormalFocus);

}  // namespace shell
