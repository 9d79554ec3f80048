/*
 * Parses JSON text into a tree of JsonValue nodes and converts their texts to numbers on demand.
 * The parser reports each token to TreeBuilder, which hangs a node under the innermost open
 * container. Scalars are kept as text, so the type is chosen only when a reader calls asText,
 * asFloat or asInt.
 */
#include "data/records/JsonValue.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/records/JsonReader.h"
#include "engine/core/Error.h"

namespace vexa {

namespace {

class TreeBuilder final : public nlohmann::json::json_sax_t {
public:
    JsonValue root;

    bool null() override { return add(JsonValue::Kind::Null); }
    bool boolean(bool value) override { return addScalar(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return addScalar(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return addScalar(std::to_string(value)); }
    bool number_float(number_float_t, const string_t& text) override { return addScalar(text); }
    bool string(string_t& text) override { return addScalar(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool key(string_t& text) override {
        key_ = std::move(text);
        return true;
    }
    bool start_object(std::size_t) override { return open(JsonValue::Kind::Object); }
    bool start_array(std::size_t) override { return open(JsonValue::Kind::Array); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    // Throws, because parse ignores the result of sax_parse and would return half a tree.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view what = error.what();
        throw Error(std::string(what.substr(what.find("] ") + 2)));  // Drops the library's error code.
    }

private:
    static constexpr std::size_t maxDepth = 64;

    bool add(JsonValue::Kind kind) {
        // Growing children moves only siblings that are already closed, so the pointers in open_
        // stay valid.
        last_ = open_.empty() ? &root : &open_.back()->children.emplace_back();
        last_->kind = kind;
        // Emptying key_ keeps an array's own key from sticking to its elements.
        last_->key = std::exchange(key_, {});
        return true;
    }
    bool addScalar(std::string text) {
        add(JsonValue::Kind::Scalar);
        last_->text = std::move(text);
        return true;
    }
    bool open(JsonValue::Kind kind) {
        // 64 containers may be open at once; the 65th throws.
        if (open_.size() == maxDepth) throw Error("nested too deeply");
        add(kind);
        open_.push_back(last_);
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<JsonValue*> open_;
    JsonValue* last_ = nullptr;
    std::string key_;
};

}  // namespace

JsonValue JsonValue::parse(std::string_view json) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(json, &builder);
    return std::move(builder.root);
}

const std::string& JsonValue::asText() const {
    if (kind == Kind::Array || kind == Kind::Object) throw Error("expected a number or a text");
    return text;
}

// Text that is not a number reads as 0.
float JsonValue::asFloat() const {
    return parseNumber<float>(asText()).value_or(0);
}

int JsonValue::asInt() const {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is tested before the
    // cast, which is undefined for values that do not fit.
    const double rounded = std::nearbyint(parseNumber<double>(asText()).value_or(0));
    if (std::abs(rounded) > std::numeric_limits<int>::max()) throw Error(text + " is too large");
    return int(rounded);
}

}  // namespace vexa
