// Applies inheritance and parameters to the blocks of content files, and keeps the results. Used through
// `resources::document`.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace vexa {

class Documents {
public:
    const Node& get(std::string_view path);
    bool has(std::string_view path);
    /// Makes the next use read the files again. Nodes already handed out stay valid.
    void forget();

private:
    struct Scope;
    using Cache = std::map<std::string, std::unique_ptr<Node>, std::less<>>;

    const Node* file(std::string_view fileName);
    const Node* rawBlock(std::string_view path);
    const Node& inherited(const Node& raw);
    const Node& baseOf(const Node& raw);
    Node expand(const Node& raw);
    void merge(Node& target, const Node& overrides);
    void mergeEntry(Node& target, std::size_t& inheritedCount, const Node& entry, std::string_view key);

    void fillParameters(Node& node, Scope* outer);
    void interpolate(std::string& text, const Node& where, Scope* scope);
    Node parameter(std::string_view name, const Node& where, Scope* scope);

    Cache files_, finished_;
    std::map<const Node*, Node> inherited_;
    std::set<const Node*> inProgress_;  // Blocks being inherited from and parameters being evaluated.
    std::vector<Cache> forgotten_;
};

}  // namespace vexa
