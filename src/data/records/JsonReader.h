// Fills described records from JSON. Keys name members exactly, unknown keys and nulls are skipped, and numbers and
// texts convert into each other. A record may list `setterKeys`, whose texts go to its `setKey`, and may have a
// `complete` that runs once it is filled.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/JsonValue.h"
#include "engine/core/Describe.h"
#include "engine/core/Error.h"
#include "engine/core/Numbers.h"

namespace vexa {

/// From a member's name or its decimal value. Throws for anything else.
template <NamedEnum E>
E parseEnum(std::string_view text) {
    if (const auto named = enumFromName<E>(text)) return *named;
    const auto value = parseNumber<int>(text);
    if (!value || enumName(E(*value)).empty()) throw Error("unknown value '" + std::string(text) + "'");
    return E(*value);
}

/// Says where in the document a value could not be read: "[3].ArmySetUp[0].Position: ...".
class JsonError : public Error {
public:
    JsonError(const std::string& step, const Error& cause)
        : Error(step + (dynamic_cast<const JsonError*>(&cause) ? "" : ": ") + cause.what()) {}
};

template <class T>
void readJson(const JsonValue& json, T& value);

namespace detail {

template <Described T>
void readJsonMember(const JsonValue& entry, T& record) {
    if constexpr (requires { T::setterKeys; }) {
        if (entry.kind != JsonValue::Kind::Null && std::ranges::count(T::setterKeys, entry.key) != 0) {
            return record.setKey(entry.key, entry.asText());
        }
    }
    forEachField<T>([&](const auto& field) {
        if (field.name == entry.key) readJson(entry, record.*field.member);
    });
}

template <Described T>
void readJsonRecord(const JsonValue& json, T& record) {
    if (json.kind != JsonValue::Kind::Object) throw Error("expected an object");
    for (const JsonValue& entry : json.children) {
        try {
            readJsonMember(entry, record);
        } catch (const Error& error) {
            throw JsonError("." + entry.key, error);
        }
    }
    if constexpr (requires { record.complete(); }) record.complete();
}

template <class T>
void readJsonArray(const JsonValue& json, std::vector<T>& list) {
    if (json.kind != JsonValue::Kind::Array) throw Error("expected an array");
    list.assign(json.children.size(), T{});
    for (std::size_t i = 0; i < list.size(); ++i) {
        try {
            if (json.children[i].kind == JsonValue::Kind::Null) throw Error("an element is null");
            readJson(json.children[i], list[i]);
        } catch (const Error& error) {
            throw JsonError("[" + std::to_string(i) + "]", error);
        }
    }
}

}  // namespace detail

template <class T>
void readJson(const JsonValue& json, T& value) {
    if (json.kind == JsonValue::Kind::Null) return;
    if constexpr (std::is_same_v<T, std::string>) {
        value = json.asText();
    } else if constexpr (std::is_same_v<T, float>) {
        value = json.asFloat();
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.asText() == "true";
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        value = T(json.asInt());
    } else if constexpr (isVector<T>) {
        detail::readJsonArray(json, value);
    } else {
        detail::readJsonRecord(json, value);
    }
}

/// Throws an Error that says where and why the text does not fit.
template <class T>
T fromJson(std::string_view text) {
    const JsonValue json = JsonValue::parse(text);
    if (json.kind == JsonValue::Kind::Null) throw Error("the document is null");
    T value{};
    readJson(json, value);
    return value;
}

}  // namespace vexa
