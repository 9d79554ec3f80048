// Whole files in and out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa {

/// Empty if the file cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Makes the folders, writes a new file, syncs it and renames it over the old one: a kill at any moment leaves the old
/// or the new contents. Throws an Error that names the file and the reason.
void writeFile(const std::string& path, std::string_view bytes);

/// Where the programs keep their files unless told otherwise: $XDG_DATA_HOME/vexa.
std::string defaultDataFolder();

}  // namespace vexa
