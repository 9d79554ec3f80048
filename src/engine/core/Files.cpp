/*
 * Reads and writes whole files through C stdio, and picks the default data folder. A write goes to
 * a temporary file beside the target, is synced, and only then renamed into place; a failure
 * removes the temporary and throws. A read reports failure as an empty optional instead.
 */
#include "engine/core/Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/Error.h"

namespace vexa {
namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

bool writeAndSync(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    // fwrite returns 0 for empty input, which would pass for a failure. fflush must precede fsync,
    // which sees only what has left stdio's buffer.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes;
    char chunk[1 << 16];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) bytes.append(chunk, count);
    // fread returns 0 at the end and on an error alike.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

void writeFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;  // Opening the file reports a folder that could not be made.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    const std::string fresh = fmt::format("{}.{}.new", path, ::getpid());
    if (writeAndSync(fresh, bytes) && std::rename(fresh.c_str(), path.c_str()) == 0) return;
    // Taken before the remove, which may overwrite errno.
    const std::string reason = std::generic_category().message(errno);
    std::remove(fresh.c_str());
    throw Error(fmt::format("cannot write {}: {}", path, reason));
}

std::string defaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fmt::format("{}/vexa", data);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/vexa", home ? home : ".");
}

}  // namespace vexa
