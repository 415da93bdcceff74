#pragma once

#include <filesystem>

namespace cli {

// `name` in the data folder the programs use (platform::DataDirectory):
// beside the tool in a build tree, else <prefix>/share/cruciverba of an
// installed tool, else the standard data locations.
std::filesystem::path DataFile(const char* name);

}  // namespace cli
