#pragma once
// The process's environment and command line.

#include <optional>
#include <string>
#include <vector>

namespace orva::platform {

// The value of an environment variable; nothing when it is not set.
std::optional<std::string> environmentValue(const std::string& name);

// Sets an environment variable of this process; returns errno, 0 on success.
int setEnvironmentValue(const std::string& name, const std::string& value);

// The words the program was started with, the program's own name first.
std::vector<std::string> commandWords();

}  // namespace orva::platform
