/*
 * Turns raw content blocks into finished ones in two passes. Expansion copies the base's entries
 * and merges the block's own over them, recursively; only then are parameters filled in, so an
 * extending block can redefine a `$name` that its inherited entries use. Files, expanded bases and
 * finished blocks are cached separately. One set of nodes in progress catches blocks that extend
 * themselves and hides a parameter from its own definition.
 */
#include "engine/core/Documents.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Resources.h"

namespace vexa {
namespace {

constexpr std::string_view themeFile = "settings/theme.vx";

bool isParameter(const Node& entry) {
    return entry.assigned && entry.key.starts_with('$') && !entry.key.starts_with("${");
}

// Marks a node as in progress for one scope. The destructor also runs when a ContentError unwinds,
// so a failed block is not later mistaken for a cycle.
class InProgress {
public:
    InProgress(std::set<const Node*>& nodes, const Node& node) : nodes_(nodes), node_(&node) { nodes.insert(node_); }
    ~InProgress() { nodes_.erase(node_); }

private:
    std::set<const Node*>& nodes_;
    const Node* node_;
};

}  // namespace

struct Documents::Scope {
    std::vector<Node> parameters;
    Scope* outer;
};

const Node& Documents::get(std::string_view path) {
    if (const auto found = finished_.find(path); found != finished_.end()) return *found->second;
    const Node* raw = rawBlock(path);
    if (!raw) throw ContentError(fmt::format("{}: no content has this path", path));
    auto node = std::make_unique<Node>(expand(*raw));
    fillParameters(*node, nullptr);
    return *finished_.emplace(path, std::move(node)).first->second;
}

bool Documents::has(std::string_view path) {
    return rawBlock(path) != nullptr;
}

// Finished nodes are moved aside, as callers hold references to them. inherited_ must go along
// with files_, whose node addresses are its keys.
void Documents::forget() {
    forgotten_.push_back(std::exchange(finished_, {}));
    inherited_.clear();
    files_.clear();
}

const Node* Documents::file(std::string_view fileName) {
    auto found = files_.find(fileName);
    if (found == files_.end()) {
        const auto text = resources::tryRead(fileName);
        // A missing file is remembered as null, so it is not looked for again until forget.
        found = files_.emplace(fileName, text ? std::make_unique<Node>(parseNodes(*text, fileName)) : nullptr).first;
    }
    return found->second.get();
}

const Node* Documents::rawBlock(std::string_view path) {
    const std::size_t dot = path.find('.');
    const Node* root = file(fmt::format("{}.vx", path.substr(0, dot)));
    // `sounds/doors.Creak` means the block Creak in sounds/doors.vx; without a dot, `ui/menu`
    // means the block menu in ui/menu.vx. With no slash either, npos + 1 wraps to 0 and the whole
    // path is the name.
    return root ? root->find(path.substr((dot != path.npos ? dot : path.rfind('/')) + 1)) : nullptr;
}

const Node& Documents::inherited(const Node& raw) {
    if (const auto found = inherited_.find(&raw); found != inherited_.end()) return found->second;
    if (inProgress_.contains(&raw)) raw.fail("extends or contains itself");
    const InProgress guard(inProgress_, raw);
    return inherited_.emplace(&raw, expand(raw)).first->second;
}

const Node& Documents::baseOf(const Node& raw) {
    const Node* base = file(raw.file)->find(raw.text);
    // The block's own file is searched first, then the text is taken as a full path. A block
    // extending its own name looks past itself.
    if (!base || base == &raw) base = rawBlock(raw.text);
    if (!base) raw.fail(fmt::format("there is no '{}' to extend", raw.text));
    return inherited(*base);
}

Node Documents::expand(const Node& raw) {
    Node node{raw.kind, raw.assigned, raw.line, raw.file, raw.key};
    if (raw.kind != Node::Kind::Block) {
        node.text = raw.text;
        for (const Node& element : raw.children) node.children.push_back(expand(element));
        return node;
    }
    if (!raw.text.empty()) node.children = baseOf(raw).children;
    merge(node, raw);
    return node;
}

void Documents::merge(Node& target, const Node& overrides) {
    // Entries below this index came from the base, those after it from the overrides themselves.
    std::size_t inheritedCount = target.children.size();
    for (const Node& entry : overrides.children) mergeEntry(target, inheritedCount, entry, entry.key);
}

void Documents::mergeEntry(Node& target, std::size_t& inheritedCount, const Node& entry, std::string_view key) {
    std::vector<Node>& entries = target.children;
    const auto named = [&](std::string_view name) { return std::ranges::find(entries, name, &Node::key); };

    if (const std::size_t slash = key.find('/'); slash != key.npos) {
        if (const auto child = named(key.substr(0, slash)); child != entries.end()) {
            std::size_t count = child->children.size();
            // With `door/color = red` the entry color is changed inside the existing door, where
            // every child counts as inherited.
            return mergeEntry(*child, count, entry, key.substr(slash + 1));
        }
        if (!entry.assigned) entry.fail(fmt::format("there is no '{}' to change", key.substr(0, slash)));
    }

    auto existing = named(key);
    const bool isInherited = std::size_t(existing - entries.begin()) < inheritedCount;
    if (entry.kind == Node::Kind::Removal) {
        if (!isInherited) entry.fail("there is no such entry to drop");
        entries.erase(existing);
        --inheritedCount;
    } else if (isInherited && !entry.assigned && entry.text.empty() && existing->kind == Node::Kind::Block) {
        // A block of the same name without a base amends the inherited one, keeping the entries it
        // does not mention.
        merge(*existing, entry);
    } else {
        // Blocks of one name may repeat, as two colliders do; only an inherited one is replaced.
        if (!isInherited && (existing == entries.end() || !entry.assigned)) existing = entries.emplace(entries.end());
        *existing = expand(entry);
        existing->key = key;
    }
}

void Documents::fillParameters(Node& node, Scope* outer) {
    interpolate(node.key, node, outer);
    if (node.kind == Node::Kind::Block || node.kind == Node::Kind::List) {
        Scope scope{{}, outer};
        for (const Node& entry : node.children) {
            // The list must be complete before any child is filled, as inProgress_ holds the
            // addresses of these copies.
            if (isParameter(entry)) scope.parameters.push_back(entry);
        }
        std::erase_if(node.children, isParameter);
        for (Node& child : node.children) fillParameters(child, scope.parameters.empty() ? outer : &scope);
        return;
    }

    // `-$speed` turns 5 into -5 and -5 into 5.
    const bool negated = node.text.starts_with("-$");
    const std::string_view name = std::string_view(node.text).substr(negated);
    if (node.kind != Node::Kind::Word || !name.starts_with('$') || name.starts_with("${")) {
        return interpolate(node.text, node, outer);
    }
    // The whole node is replaced, so a parameter can stand for a block or list; the key and
    // assignment stay those of the place it is used.
    Node value = parameter(name, node, outer);
    if (negated) value.text = value.text.starts_with('-') ? value.text.substr(1) : "-" + value.text;
    value.key = std::move(node.key);
    value.assigned = node.assigned;
    node = std::move(value);
}

void Documents::interpolate(std::string& text, const Node& where, Scope* scope) {
    for (std::size_t open = 0; (open = text.find("${", open)) != text.npos;) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) where.fail("'${' is never closed");
        const auto value = parameter("$" + text.substr(open + 2, close - open - 2), where, scope).as<std::string>();
        text.replace(open, close + 1 - open, value);
        // Goes on behind the inserted text: `${n}px` with $n = 12 becomes 12px, and the search
        // resumes at index 2.
        open += value.size();
    }
}

Node Documents::parameter(std::string_view name, const Node& where, Scope* scope) {
    // A definition does not see itself, so `$text = $text` hands an outer parameter on.
    const auto definitionIn = [&](const std::vector<Node>& entries) -> const Node* {
        const auto found = std::ranges::find(entries, name, &Node::key);
        return found != entries.end() && !inProgress_.contains(&*found) ? &*found : nullptr;
    };
    const auto evaluate = [&](const Node& definition, Node value) {
        const InProgress guard(inProgress_, definition);
        // The scope is by now the one holding the definition, or null for a file's, so what the
        // definition mentions is looked up from there outwards.
        fillParameters(value, scope);
        return value;
    };

    for (; scope; scope = scope->outer) {
        if (const Node* definition = definitionIn(scope->parameters)) return evaluate(*definition, *definition);
    }
    // Expansion keeps the file each entry was written in, so inherited entries look in their
    // base's file, not the extending one.
    for (const std::string_view fileName : {where.file, themeFile}) {
        const Node* root = file(fileName);
        if (const Node* definition = root ? definitionIn(root->children) : nullptr) {
            return evaluate(*definition, expand(*definition));
        }
    }
    where.fail(fmt::format("unknown parameter {}", name));
}

}  // namespace vexa
