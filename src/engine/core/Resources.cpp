/*
 * Builds an index from content paths to files on first use, then answers path lookups from it
 * under one lock. The index holds file names, not contents, so a file is read from disk at each
 * request, while entries from `define` carry their bytes in memory. Documents sit behind the same
 * lock.
 */
#include "engine/core/Resources.h"

#include <fmt/core.h>

#include <filesystem>
#include <mutex>

#include "engine/core/Documents.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"

namespace vexa::resources {
namespace {

namespace fs = std::filesystem;

/// The folder above the program's own, which holds `content` and `baked`.
fs::path installFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

class Library {
public:
    Library() {
        const fs::path content = installFolder() / "content";
        if (!fs::is_directory(content)) throw ContentError(fmt::format("{}: the folder is missing", content.string()));
        for (const auto& shelf : fs::directory_iterator(content)) index(shelf.path());
        index(bakedFolder());
    }

    struct Entry {
        std::string file;  // Empty for one defined in memory.
        std::string bytes;
    };

    // Recursive, so work done under the lock may call back into these functions on the same
    // thread.
    std::recursive_mutex mutex;
    std::map<std::string, Entry, std::less<>> entries;
    Documents documents;

private:
    void index(const fs::path& folder) {
        // A missing `baked` folder adds nothing, whereas a missing `content` throws in the
        // constructor; a plain file lying beside the shelves is skipped here too.
        if (!fs::is_directory(folder)) return;
        for (const auto& file : fs::recursive_directory_iterator(folder)) {
            if (!file.is_regular_file()) continue;
            // With the folder /app/baked, the file /app/baked/a/b.bin becomes a/b.bin; the extra 1
            // drops the slash.
            const std::string path = file.path().string().substr(folder.string().size() + 1);
            const auto [entry, added] = entries.emplace(path, Entry{file.path().string()});
            // `emplace` leaves an existing entry alone, so `entry` still names the first file and
            // the message can give both.
            if (!added)
                throw ContentError(
                    fmt::format("{}: has the same path as {}", file.path().string(), entry->second.file));
        }
    }
};

Library& library() {
    static Library instance;
    return instance;
}

}  // namespace

bool exists(std::string_view path) {
    const std::lock_guard lock(library().mutex);
    return library().entries.contains(path);
}

std::optional<std::string> tryRead(std::string_view path) {
    const std::lock_guard lock(library().mutex);
    const auto found = library().entries.find(path);
    if (found == library().entries.end()) return std::nullopt;
    return found->second.file.empty() ? found->second.bytes : readFile(found->second.file);
}

std::string read(std::string_view path) {
    auto bytes = tryRead(path);
    if (!bytes) throw ContentError(fmt::format("{}: no content has this path", path));
    return std::move(*bytes);
}

std::vector<std::string> list(std::string_view prefix) {
    const std::lock_guard lock(library().mutex);
    const auto& entries = library().entries;
    std::vector<std::string> paths;
    // The map is sorted, so the matches lie side by side from the lower bound on, and an empty
    // prefix lists everything.
    for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix);
         ++entry) {
        paths.push_back(entry->first);
    }
    return paths;
}

void define(std::string path, std::string bytes) {
    const std::lock_guard lock(library().mutex);
    if (path.ends_with(".vx")) library().documents.forget();
    library().entries[std::move(path)] = {{}, std::move(bytes)};
}

std::string bakedFolder() {
    return installFolder() / "baked";
}

const Node& document(std::string_view path) {
    const std::lock_guard lock(library().mutex);
    return library().documents.get(path);
}

bool hasDocument(std::string_view path) {
    const std::lock_guard lock(library().mutex);
    return library().documents.has(path);
}

}  // namespace vexa::resources
