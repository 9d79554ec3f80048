// Lets a record list its members once, so that tables, content files, protocol messages and the log can all walk
// the same list. Enumerations list their names in the same way.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace vexa {

enum class Presence { Optional, Required };

template <class Record, class Member>
struct Field {
    std::string_view name;
    Member Record::*member;
    int number = 0;  // The field's number on the wire; 0 for records that never travel.
    Presence presence = Presence::Optional;
};

template <class Record, class Member>
constexpr Field<Record, Member> field(std::string_view name, Member Record::*member) {
    return {name, member};
}

template <class... Fields>
constexpr auto describe(Fields... fields) {
    return std::tuple<Fields...>(fields...);
}

template <class T>
concept Described = requires {
    T::fields;
};

/// Calls `visit(field)` for each field of T, in declaration order.
template <Described T, class Visitor>
constexpr void forEachField(Visitor&& visit) {
    std::apply([&](const auto&... fields) { (visit(fields), ...); }, T::fields);
}

template <class T>
inline constexpr bool isVector = false;
template <class T>
inline constexpr bool isVector<std::vector<T>> = true;

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    enumerators(value);
};

/// The member's name, or "" for a value that has none.
template <NamedEnum E>
constexpr std::string_view enumName(E value) {
    for (const auto& [name, candidate] : enumerators(value)) {
        if (candidate == value) return name;
    }
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> enumFromName(std::string_view wanted) {
    for (const auto& [name, value] : enumerators(E{})) {
        if (name == wanted) return value;
    }
    return std::nullopt;
}

}  // namespace vexa

// VEXA_EACH(macro, context, a, b) expands to `macro(context, a), macro(context, b)`, for up to 85 names.
#define VEXA_PARENS ()
#define VEXA_EXPAND(...) VEXA_EXPAND_2(VEXA_EXPAND_2(VEXA_EXPAND_2(VEXA_EXPAND_2(__VA_ARGS__))))
#define VEXA_EXPAND_2(...) VEXA_EXPAND_1(VEXA_EXPAND_1(VEXA_EXPAND_1(VEXA_EXPAND_1(__VA_ARGS__))))
#define VEXA_EXPAND_1(...) VEXA_EXPAND_0(VEXA_EXPAND_0(VEXA_EXPAND_0(VEXA_EXPAND_0(__VA_ARGS__))))
#define VEXA_EXPAND_0(...) __VA_ARGS__
#define VEXA_EACH(macro, context, ...) __VA_OPT__(VEXA_EXPAND(VEXA_EACH_STEP(macro, context, __VA_ARGS__)))
#define VEXA_EACH_STEP(macro, context, first, ...) \
    macro(context, first) __VA_OPT__(, VEXA_EACH_AGAIN VEXA_PARENS(macro, context, __VA_ARGS__))
#define VEXA_EACH_AGAIN() VEXA_EACH_STEP

/// Inside a record, after its members: `VEXA_FIELDS(Range, min, max);`
#define VEXA_FIELDS(Record, ...) \
    static constexpr auto fields = ::vexa::describe(VEXA_EACH(VEXA_FIELD_OF, Record, __VA_ARGS__))
#define VEXA_FIELD_OF(Record, member) ::vexa::field(#member, &Record::member)

/// After an enumeration, in its namespace: `VEXA_ENUM_NAMES(Side, Blue, Red)`
#define VEXA_ENUM_NAMES(Enum, ...)                                           \
    [[maybe_unused]] constexpr auto enumerators(Enum) {                      \
        return std::array{VEXA_EACH(VEXA_ENUMERATOR_OF, Enum, __VA_ARGS__)}; \
    }
#define VEXA_ENUMERATOR_OF(Enum, member) std::pair(std::string_view(#member), Enum::member)
