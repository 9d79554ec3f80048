// How a message lists its fields for the codec and the log. A member's type is its label: a plain value is required,
// `Optional` (or `std::optional` for a message) is optional, and a vector is repeated.
// Times are milliseconds since 1970-01-01 UTC.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>

#include "engine/core/Describe.h"
#include "net/protocol/Forward.h"

namespace com::korvat::game::protobuf {

/// A number, flag or text that travels only once it is set. While absent it reads as 0, false or "".
template <class T>
class Optional {
public:
    using value_type = T;

    Optional() = default;
    template <class From>
    requires std::is_convertible_v<From, T> &&
        (!std::is_same_v<std::remove_cvref_t<From>, Optional>)Optional(From&& value)
        : value_(std::forward<From>(value)), present_(true) {}

    operator const T&() const { return value_; }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }
    const T& value() const { return value_; }

    bool has_value() const { return present_; }
    void reset() { *this = Optional(); }
    /// Makes it present, to be filled in place.
    T& emplace() { return (*this = T()).value_; }
    Optional& operator+=(const T& more) { return *this = value_ + more; }

    /// Compares what the two sides read as, present or not.
    template <class Other>
    bool operator==(const Other& other) const {
        return value_ == other;
    }
    bool operator==(const Optional& other) const { return value_ == other.value_; }

private:
    T value_{};
    bool present_ = false;
};

template <class Record, class Member>
constexpr vexa::Field<Record, Member> tagged(int tag, std::string_view name, Member Record::*member) {
    const bool mayLack = vexa::isOptional<Member> || vexa::isVector<Member>;
    return {name, member, tag, mayLack ? vexa::Presence::Optional : vexa::Presence::Required};
}

}  // namespace com::korvat::game::protobuf

template <class T>
inline constexpr bool vexa::isOptional<vexa::pb::Optional<T>> = true;

template <class T>
struct fmt::formatter<vexa::pb::Optional<T>> : fmt::formatter<T> {
    template <class Context>
    auto format(const vexa::pb::Optional<T>& value, Context& context) const {
        return fmt::formatter<T>::format(*value, context);
    }
};

/// Inside a message, after its members and in ascending order: `VEXA_WIRE(VEXA_TAG(1, Id), VEXA_TAG(2, Num))`.
/// It is a template so that only the codec pays for compiling the list.
#define VEXA_WIRE(...)                        \
    template <class Self>                     \
    static constexpr auto wireFields() {      \
        return ::vexa::describe(__VA_ARGS__); \
    }
#define VEXA_TAG(tag, member) tagged(tag, #member, &Self::member)
