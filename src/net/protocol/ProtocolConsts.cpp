/*
 * Turns a protocol code into the name of its constant by searching a table in list order, or into
 * decimal text if unlisted.
 */
#include "net/protocol/ProtocolConsts.h"

#include <utility>

namespace com::korvat::game::protobuf {

std::string nameOfCode(int code) {
#define VEXA_CONSTANT(name, value) {value, #name},
    static constexpr std::pair<int, const char*> names[] = {VEXA_PROTOCOL_CONSTS(VEXA_CONSTANT)};
#undef VEXA_CONSTANT
    for (const auto& [value, name] : names) {
        if (value == code) return name;
    }
    return std::to_string(code);
}

}  // namespace com::korvat::game::protobuf
