/*
 * Builds protocol messages by walking their field lists at compile time and choosing values by an
 * Oddness style. The two list builders create an envelope per kind named in the protocol's macros,
 * and makeOdd() swaps the message inside an existing envelope. All filling goes through Filler,
 * which recurses through optionals, lists and nested messages. Draws come from the caller's
 * Random, so the same seed and the same order of calls give the same messages.
 */
#include "support/OddMessages.h"

#include <limits>

#include "net/protocol/Envelopes.h"
#include "support/Picks.h"

namespace vexa {
namespace {

class Filler {
public:
    Filler(Random& random, Oddness style, std::int64_t player) : random_(random), style_(style), player_(player) {}

    template <class Message>
    Message make() {
        Message message{};
        fill(message, "", 0);
        return message;
    }

private:
    // The order of the branches matters: bool is arithmetic too, so it must be caught before
    // number(). List elements keep the name of their list, which lets meaningful() recognise them.
    template <class T>
    void fill(T& value, std::string_view name, int depth) {
        if constexpr (isOptional<T>) {
            if (style_ != Oddness::Absent && !(style_ == Oddness::Mixed && rarely()))
                fill(value.emplace(), name, depth);
        } else if constexpr (isVector<T>) {
            value.resize(listLength(depth));
            for (auto& element : value) fill(element, name, depth + 1);
        } else if constexpr (std::is_same_v<T, bool>) {
            value = style_ == Oddness::Mixed ? rarely() : style_ == Oddness::Most;
        } else if constexpr (std::is_arithmetic_v<T>) {
            value = number<T>(name);
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = style_ == Oddness::Mixed || style_ == Oddness::Most ? awkwardText(random_) : "";
        } else if constexpr (!std::is_empty_v<T>) {
            // The comma fold visits the fields from left to right, which keeps the sequence of
            // random draws fixed. Depth grows in lists alone, not in nested messages.
            std::apply([&](const auto&... field) { (fill(value.*field.member, field.name, depth), ...); },
                       T::template wireFields<T>());
        }
    }

    // Inner lists are shorter because lengths multiply: under Most, a list in a list holds 60 * 8
    // = 480 elements, where 60 * 60 would be 3600. Mixed gives 0 to 8 outside and 0 to 3 inside,
    // as range() leaves out its upper bound.
    std::size_t listLength(int depth) {
        constexpr int longList = 60, longInnerList = 8;
        if (style_ == Oddness::Absent) return 0;
        if (style_ == Oddness::Most) return depth == 0 ? longList : longInnerList;
        return style_ == Oddness::Mixed ? random_.range(0, depth == 0 ? 9 : 4) : 1;
    }

    template <class T>
    T number(std::string_view name) {
        using Limits = std::numeric_limits<T>;
        if (style_ == Oddness::Least) return Limits::lowest();
        if (style_ == Oddness::Most) return Limits::max();
        if (style_ != Oddness::Mixed) return 0;
        // For integer types infinity() and quiet_NaN() are 0, so three of these seven entries are
        // then zero.
        const T extremes[] = {0, -1, 1000, Limits::lowest(), Limits::max(), Limits::infinity(), Limits::quiet_NaN()};
        return rarely() ? pick(random_, extremes) : T(meaningful(name));
    }

    std::int64_t meaningful(std::string_view name) {
        constexpr int props[] = {10001, 10002, 10003, 20001, 30001, 30007, 30011,
                                 40000, 40001, 40037, 40038, 50001, 60001, 90001};
        constexpr int kinds[] = {40001, 40003, 40019, 40037, 40000};
        constexpr std::int64_t march2026 = 1'773'115'200'000, day = 86'400'000;
        if (name == "Id" || name.ends_with("ropId")) return pick(random_, props);
        if (name.starts_with("cardId") || name == "soldierId" || name == "headId") return pick(random_, kinds);
        // The xor flips the lowest bit or nothing: player 1 gives 1 or 0, player 6 gives 6 or 7.
        if (name == "userId" || name == "playerId" || name == "memberId") return player_ ^ random_.range(0, 2);
        if (name.ends_with("Time") || name.ends_with("Date")) return march2026 + random_.range(-2, 3) * day;
        return random_.range(1, random_.value() < 0.6f ? 3 : 12);
    }

    bool rarely() { return random_.value() < 0.15f; }

    Random& random_;
    Oddness style_;
    std::int64_t player_;
};

}  // namespace

std::vector<pb::ReqProtocol> oddRequests(Random& random, Oddness style) {
    Filler filler(random, style, 1);
    std::vector<pb::ReqProtocol> all;
#define VEXA_ADD(tag, Type, field) \
    all.emplace_back().field = filler.make<pb::Type>(), all.back().protocolId = int(pb::Type::id);
    VEXA_REQUESTS(VEXA_ADD)
#undef VEXA_ADD
    return all;
}

std::vector<pb::NotifyProtocol> oddNotifications(Random& random, Oddness style, std::int64_t player) {
    std::vector<pb::NotifyProtocol> all;
// The empty message marks which kind the envelope carries; makeOdd() skips slots that hold
// nothing.
#define VEXA_ADD(tag, Type, field) all.emplace_back().field.emplace(), all.back().protocolId = int(pb::Type::id);
    VEXA_NOTIFICATIONS(VEXA_ADD)
#undef VEXA_ADD
    for (pb::NotifyProtocol& envelope : all) {
        envelope.Result = int(pb::ProtocolConsts::SUCCESS);
        makeOdd(envelope, random, style, player);
    }
    return all;
}

void makeOdd(pb::NotifyProtocol& envelope, Random& random, Oddness style, std::int64_t player) {
    Filler filler(random, style, player);
#define VEXA_REPLACE(tag, Type, field) \
    if (envelope.field) *envelope.field = filler.make<pb::Type>();
    VEXA_NOTIFICATIONS(VEXA_REPLACE)
#undef VEXA_REPLACE
}

}  // namespace vexa
