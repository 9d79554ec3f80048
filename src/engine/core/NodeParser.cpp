// Turns the text of a content file into nodes.
#include <fmt/core.h>

#include <mutex>
#include <set>

#include "engine/core/Node.h"

namespace vexa {
namespace {

// Returns a view of one shared copy of `name`. A std::set never moves its elements and nothing is
// erased here, so earlier views stay valid as names are added; the mutex lets several threads
// parse at once.
std::string_view intern(std::string_view name) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::lock_guard lock(mutex);
    return *names.emplace(name).first;
}

// A recursive-descent parser that eats `rest_` from the front. `parseEntries` reads entries, each
// of which is a removal, a block or an assigned value; values are rows of atoms, and an atom may
// again be a block or a list. Line breaks end a value, so `skip` passes them only where its caller
// says so.
class Parser {
public:
    // The parser only views `text`, which must stay alive until parsing ends; nodes copy what they
    // keep.
    Parser(std::string_view text, std::string_view file) : rest_(text), file_(intern(file)) {}

    Node parseFile() {
        Node root = make(Node::Kind::Block);
        parseEntries(root);
        // `parseEntries` stops only at the end or at a '}', and no block is open here.
        if (!rest_.empty()) fail("'}' closes nothing");
        return root;
    }

private:
    static constexpr int maxDepth = 64;

    // Makes a node just to carry the current file and line into the error.
    [[noreturn]] void fail(std::string_view reason) const { make(Node::Kind::Word).fail(reason); }
    Node make(Node::Kind kind) const { return {.kind = kind, .line = line_, .file = file_}; }
    bool nextIsOneOf(std::string_view characters) const {
        return !rest_.empty() && characters.find(rest_.front()) != std::string_view::npos;
    }

    // Needs text left in `rest_`. Lines are counted here alone, so a line break must not be
    // removed in any other way.
    char take() {
        const char character = rest_.front();
        rest_.remove_prefix(1);
        line_ += character == '\n';
        return character;
    }

    void skip(std::string_view characters) {
        for (;;) {
            // Stops before the line break, which must still end the value that the comment
            // follows.
            if (rest_.starts_with("//")) rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size()));
            if (!nextIsOneOf(" \t\r") && !nextIsOneOf(characters)) return;
            take();
        }
    }

    // Passes blanks and comments but no line break, so a block's '{' must stand on the line of its
    // key.
    bool accept(char character) {
        skip("");
        return rest_.starts_with(character) && take();
    }

    bool atEndOfValue() {
        skip("");
        return rest_.empty() || nextIsOneOf("\n;,}]");
    }

    std::string word() {
        std::string text;
        while (!rest_.empty() && !nextIsOneOf(" \t\r\n{}[];,=:\"")) {
            // A "${...}" is taken whole up to its '}' on the same line, so it may hold blanks and
            // other characters that would end a word. A "//" inside a word does not start a
            // comment.
            const bool opensParameter = rest_.starts_with("${");
            text += take();
            while (opensParameter && !rest_.empty() && !nextIsOneOf("\n") && text.back() != '}') text += take();
        }
        return text;
    }

    std::string quoted() {
        std::string text;
        for (;;) {
            if (rest_.empty() || nextIsOneOf("\n")) fail("the text has no closing quote");
            char character = take();
            if (character == '"') return text;
            if (character == '\\' && !rest_.empty()) {
                character = take();
                if (character == 'n') character = '\n';
            }
            text += character;
        }
    }

    std::string name(std::string_view expected) {
        if (accept('"')) return quoted();
        std::string text = word();
        if (text.empty()) fail(fmt::format("expected {}, not '{}'", expected, rest_.substr(0, 1)));
        return text;
    }

    void parseEntries(Node& block) {
        for (skip("\n;,"); !rest_.empty() && !nextIsOneOf("}"); skip("\n;,")) block.children.push_back(parseEntry());
    }

    Node parseEntry() {
        if (accept('-')) {
            Node removal = make(Node::Kind::Removal);
            removal.key = name("a name");
            return removal;
        }
        const std::string key = name("a name");
        const bool assigned = accept('=');
        Node entry = assigned ? parseValue() : parseBlock();
        entry.key = key;
        entry.assigned = assigned;
        // After a closed block, `rest_` still stands at `blockEnd_`, so `A { } B { }` may share a
        // line. `width 12` has read no block and fails at the 12.
        if (!assigned && rest_.data() != blockEnd_ && !atEndOfValue()) entry.fail("expected '=', ':' or '{'");
        return entry;
    }

    /// `: base { ... }`, where either half may be left out.
    Node parseBlock() {
        Node block = make(Node::Kind::Block);
        if (accept(':')) block.text = name("the block to extend");
        if (!accept('{')) return block;
        enter();
        parseEntries(block);
        // Reported at the line where the block opened, not at the end of the file.
        if (!accept('}')) block.fail("'{' is never closed");
        blockEnd_ = rest_.data();
        --depth_;
        return block;
    }

    Node parseValue() {
        if (atEndOfValue()) fail("a value is missing");
        Node row = make(Node::Kind::List);
        while (!atEndOfValue()) row.children.push_back(parseAtom());
        // A single atom stands for itself: `12` gives a Word, `1 2 3` a List. So `[1 2, 3]` has
        // two elements, the first a List.
        if (row.children.size() == 1) return std::move(row.children.front());
        return row;
    }

    Node parseAtom() {
        // Looks without skipping blanks, as `atEndOfValue` in `parseValue` has just done so.
        if (nextIsOneOf("{:")) return parseBlock();
        if (accept('[')) return parseList();
        const bool isReference = accept('@');
        // The kind is settled first, because `name` takes the opening quote away.
        Node atom = make(isReference ? Node::Kind::Reference : nextIsOneOf("\"") ? Node::Kind::Text : Node::Kind::Word);
        atom.text = isReference && !nextIsOneOf("\"") ? word() : name("a value");
        return atom;
    }

    Node parseList() {
        Node list = make(Node::Kind::List);
        enter();
        // Line breaks merely separate elements here, so a list may span lines.
        for (skip("\n,;"); !accept(']'); skip("\n,;")) {
            // Checked before `parseValue`, which would report a missing value instead.
            if (rest_.empty() || nextIsOneOf("}")) list.fail("'[' is never closed");
            list.children.push_back(parseValue());
        }
        --depth_;
        return list;
    }

    // Turns very deep nesting into an error before the recursion can exhaust the stack. Each call
    // is paired with a `--depth_`, except when an error ends the parse.
    void enter() {
        if (++depth_ > maxDepth) fail("nested too deeply");
    }

    std::string_view rest_;
    std::string_view file_;
    const char* blockEnd_ = nullptr;  // Just past the last '}', where another entry may follow on the same line.
    int line_ = 1;
    int depth_ = 0;
};

}  // namespace

Node parseNodes(std::string_view text, std::string_view fileName) {
    return Parser(text, fileName).parseFile();
}

}  // namespace vexa
