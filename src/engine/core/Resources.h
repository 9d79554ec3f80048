// Read-only content by path. The top folders of content/ are only shelves and no part of a path:
// content/art/ShopIcon/Bg1.svg is "ShopIcon/Bg1.svg". What the build bakes lies in the same name space.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace vexa {

namespace resources {

/// These take a path with its file ending. Safe on any thread.
bool exists(std::string_view path);
std::optional<std::string> tryRead(std::string_view path);
/// Throws a ContentError if there is no such file.
std::string read(std::string_view path);
/// Every path that starts with `prefix`, sorted.
std::vector<std::string> list(std::string_view prefix);
/// Adds or replaces a file in memory, for tests and tools.
void define(std::string path, std::string bytes);
/// Where the build puts baked files.
std::string bakedFolder();

/// A block of a .vx file with inheritance and parameters applied, kept for the life of the program.
/// "ui/widgets.Button" is the block Button of ui/widgets.vx; "props/Door" is short for "props/Door.Door".
const Node& document(std::string_view path);
bool hasDocument(std::string_view path);

}  // namespace resources

/// A shared, immutable asset that content names by path. It is loaded once, by `static T load(const std::string&)`
/// if T has one and otherwise from the document at that path. Main thread only.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string_view path) {
        static std::map<std::string, std::unique_ptr<const T>, std::less<>> loaded;
        if (path.empty()) return;
        auto found = loaded.find(path);
        if (found == loaded.end()) found = loaded.emplace(path, load(std::string(path))).first;
        path_ = found->first;
        asset_ = found->second.get();
    }

    /// From a path, or from a block written in place inside a document.
    static Asset fromNode(const Node& node) {
        if (node.isScalar()) return Asset(node.text);
        Asset asset;
        if constexpr (Described<T> || requires { T::fromNode(node); }) {
            static std::map<const Node*, std::unique_ptr<const T>> inPlace;
            auto found = inPlace.find(&node);
            if (found == inPlace.end()) found = inPlace.emplace(&node, std::make_unique<const T>(node.as<T>())).first;
            asset.asset_ = found->second.get();
        } else {
            node.fail("expected a path");
        }
        return asset;
    }

    std::string_view path() const { return path_; }
    const T* get() const { return asset_; }
    const T* operator->() const { return asset_; }
    const T& operator*() const { return *asset_; }
    explicit operator bool() const { return asset_ != nullptr; }
    bool operator==(const Asset& other) const { return asset_ == other.asset_; }

private:
    static std::unique_ptr<const T> load(const std::string& path) {
        if constexpr (requires { T::load(path); }) {
            return std::make_unique<const T>(T::load(path));
        } else {
            return std::make_unique<const T>(resources::document(path).as<T>());
        }
    }

    std::string_view path_;
    const T* asset_ = nullptr;
};

}  // namespace vexa
