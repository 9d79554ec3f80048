/*
 * Turns envelopes into proto2 bytes and back, and into JSON text, from one description: the
 * compile-time field list that a message declares. walk() unfolds that list and hands each field
 * to a visitor; Writer, Reader and JsonWriter are the visitors. They pick their action from the
 * member's C++ type and recurse into sub-messages, so a new message needs a field list and no code
 * here. Requests and notifications take the same path and differ in decoding only by how text that
 * is not UTF-8 is treated.
 */
#include "net/protocol/Codec.h"

#include <algorithm>
#include <cmath>
#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>

#include "net/protocol/Envelopes.h"

namespace com::korvat::game::protobuf {
namespace {

using protozero::pbf_wire_type;
using vexa::isOptional;
using vexa::isVector;

// Matched by exact member name in messages of any depth, so a listed member that is renamed must
// be renamed here too, or its value shows in the JSON.
constexpr std::string_view maskedFields[] = {"thirdID", "phoneId", "extInfo", "giftCode", "platExInfo"};

template <class T>
constexpr bool isText = std::is_same_v<T, std::string>;

/// Calls `visit(tag, name, member)` for each field of `message`.
template <class Message, class Visitor>
void walk(Message& message, Visitor& visit) {
    using Plain = std::remove_const_t<Message>;
    // A message without fields declares no list, so wireFields would not compile for it. Its
    // static id does not count: the type is still empty.
    if constexpr (!std::is_empty_v<Plain>) {
        static constexpr auto fields = Plain::template wireFields<Plain>();
        std::apply([&](const auto&... field) { (visit(field.number, field.name, message.*field.member), ...); },
                   fields);
    }
}

/// The length of the well-formed UTF-8 character that `text` starts with, or 0.
std::size_t characterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < length) return 0;
    // Keeps the payload bits of the lead byte: 0x1F for length 2, 0x0F for 3, 0x07 for 4. E2 82 AC
    // gives 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x7FU >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return 0;
        code = code << 6 | (next & 0x3F);
    }
    // The smallest code that needs each length, indexed by length. It refuses overlong forms: C1
    // 81 would give 0x41, below 0x80.
    constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < least[length] || code > 0x10FFFF || surrogate ? 0 : length;
}

std::string mendedText(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        result += length > 0 ? text.substr(0, length) : "\xEF\xBF\xBD";
        // A bad byte is replaced alone and the scan resumes at the next one, so E2 82 41 becomes
        // two U+FFFD and an A. The minimum of 1 keeps the loop moving.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return result;
}

class Writer {
public:
    template <class Message>
    static std::string bytesOf(const Message& message) {
        Writer writer;
        walk(message, writer);
        return std::move(writer.bytes_);
    }

    // Absent optionals and empty lists leave no bytes, while a plain member is written even when
    // it is 0 or empty. List elements each get their own tag, unpacked.
    template <class T>
    void operator()(int tag, std::string_view name, const T& value) {
        if constexpr (isOptional<T>) {
            if (value.has_value()) (*this)(tag, name, *value);
        } else if constexpr (isVector<T>) {
            for (const auto& element : value) (*this)(tag, name, element);
        } else if constexpr (std::is_integral_v<T>) {
            addVarint(tag, value);
        } else if constexpr (std::is_same_v<T, float>) {
            protozero::pbf_writer(bytes_).add_float(tag, value);
        } else if constexpr (isText<T>) {
            addBytes(tag, value);
        } else {
            // Not a nested pbf_writer: that would leave out an empty message.
            addBytes(tag, bytesOf(value));
        }
    }

private:
    // Widening to 64 bits sign-extends a negative int, which is how proto2 encodes int32: -1 takes
    // ten bytes.
    void addVarint(int tag, std::int64_t value) { protozero::pbf_writer(bytes_).add_int64(tag, value); }
    void addBytes(int tag, const std::string& value) { protozero::pbf_writer(bytes_).add_bytes(tag, value); }

    std::string bytes_;
};

enum class BadText { Reject, Mend };

/// No message contains its own type, so the schema itself bounds how deep this recurses.
class Reader {
public:
    Reader(std::string_view bytes, BadText badText) : in_(bytes.data(), bytes.size()), badText_(badText) {}

    // Adds to `message` without clearing it. Fields may come in any order, so the whole list is
    // walked for each one that arrives. protozero needs a field that nobody took to be skipped
    // before the next.
    template <class Message>
    void fill(Message& message) {
        while (nextField()) {
            walk(message, *this);
            if (wanted_ != taken) in_.skip();
        }
    }

    template <class T>
    void operator()(int tag, std::string_view, T& member) {
        if (tag != wanted_ || !fits<T>()) return;
        // Field numbers start at 1, so after this no later entry of the walk matches, and fill()
        // knows that the value was consumed.
        wanted_ = taken;
        read(member);
    }

private:
    static constexpr int taken = 0;

    bool nextField() {
        if (!in_.next()) return false;
        wanted_ = static_cast<int>(in_.tag());
        return true;
    }

    /// A field of another wire type counts as unknown, as it does for any proto2 reader.
    template <class T>
    bool fits() const {
        if constexpr (isOptional<T> || isVector<T>) {
            // An int list is accepted in both its forms, one varint per element or one packed
            // block.
            return fits<typename T::value_type>() || (std::is_same_v<T, std::vector<int>> && fits<std::string>());
        } else if constexpr (std::is_integral_v<T>) {
            return in_.wire_type() == pbf_wire_type::varint;
        } else {
            return in_.wire_type() ==
                   (std::is_same_v<T, float> ? pbf_wire_type::fixed32 : pbf_wire_type::length_delimited);
        }
    }

    void read(int& value) { value = in_.get_int32(); }
    void read(std::int64_t& value) { value = in_.get_int64(); }
    void read(bool& value) { value = in_.get_uint64() != 0; }
    void read(float& value) { value = in_.get_float(); }

    void read(std::string& value) {
        const std::string_view bytes = nextBytes();
        value = mendedText(bytes);
        // mendedText returns well-formed text unchanged, so any difference means bad bytes.
        // decode() catches only protozero's exceptions, so this one passes through it as it is.
        if (badText_ == BadText::Reject && value != bytes) throw DecodeError("a text is not UTF-8");
    }

    void read(std::vector<int>& values) {
        if (fits<int>()) return values.push_back(in_.get_int32());
        for (const int value : in_.get_packed_int32()) values.push_back(value);
    }

    template <class T>
    void read(Optional<T>& value) {
        read(value.emplace());
    }

    template <class T>
    void read(T& value) {
        if constexpr (isOptional<T>) {
            // A sub-message that occurs twice is merged into the first, as proto2 asks, so two
            // parts with different fields make one whole.
            read(value ? *value : value.emplace());
        } else if constexpr (isVector<T>) {
            read(value.emplace_back());
        } else {
            Reader(nextBytes(), badText_).fill(value);
        }
    }

    std::string_view nextBytes() {
        const protozero::data_view view = in_.get_view();
        return {view.data(), view.size()};
    }

    protozero::pbf_reader in_;
    BadText badText_;
    int wanted_ = taken;
};

class JsonWriter {
public:
    std::string text;

    template <class T>
    void operator()(int, std::string_view name, const T& value) {
        if constexpr (isOptional<T>) {
            if (value.has_value()) (*this)(0, name, *value);
        } else if (beginMember(name)) {
            write(value);
        }
    }

    template <class T>
    void write(const T& value) {
        if constexpr (std::is_same_v<T, float>) {
            text += std::isfinite(value) ? fmt::format("{}", value) : "null";
        } else if constexpr (std::is_integral_v<T>) {
            text += fmt::format("{}", value);
        } else if constexpr (isText<T>) {
            quote(value);
        } else if constexpr (isVector<T>) {
            text += '[';
            for (const auto& element : value) {
                separate();
                write(element);
            }
            text += ']';
        } else {
            text += '{';
            walk(value, *this);
            text += '}';
        }
    }

private:
    /// False if the member is masked, and so already complete.
    bool beginMember(std::string_view name) {
        // A masked value is never formatted: the member is written whole, as "***", and operator()
        // then skips write().
        const bool masked = std::ranges::count(maskedFields, name) > 0;
        separate();
        text += fmt::format("\"{}\":{}", name, masked ? "\"***\"" : "");
        return !masked;
    }

    void separate() {
        // The last character is an opening bracket only right after one was opened, since a string
        // ends with its quote. The text is not empty here: write() puts the envelope's brace
        // first.
        if (text.back() != '{' && text.back() != '[') text += ',';
    }

    void quote(std::string_view value) {
        text += '"';
        for (const char c : mendedText(value)) {
            if (c == '"' || c == '\\') text += '\\';
            if (static_cast<unsigned char>(c) < ' ') {
                text += fmt::format("\\u{:04x}", static_cast<int>(c));
            } else {
                text += c;
            }
        }
        text += '"';
    }
};

template <class Envelope>
Envelope decode(std::string_view bytes, BadText badText) {
    Envelope envelope;
    try {
        Reader(bytes, badText).fill(envelope);
    } catch (const protozero::exception& error) {
        throw DecodeError(fmt::format("a message of {} bytes does not decode: {}", bytes.size(), error.what()));
    }
    return envelope;
}

template <class Envelope>
std::string jsonOf(const Envelope& envelope) {
    JsonWriter writer;
    writer.write(envelope);
    return std::move(writer.text);
}

}  // namespace

std::string encode(const ReqProtocol& envelope) {
    return Writer::bytesOf(envelope);
}
std::string encode(const NotifyProtocol& envelope) {
    return Writer::bytesOf(envelope);
}
ReqProtocol decodeRequest(std::string_view bytes) {
    return decode<ReqProtocol>(bytes, BadText::Reject);
}
NotifyProtocol decodeNotification(std::string_view bytes) {
    return decode<NotifyProtocol>(bytes, BadText::Mend);
}
std::string toJson(const ReqProtocol& envelope) {
    return jsonOf(envelope);
}
std::string toJson(const NotifyProtocol& envelope) {
    return jsonOf(envelope);
}

int replyIdFor(int requestId) {
    const auto request = ProtocolConsts(requestId);
    if (request == CleanSoldierReq::id) return int(CleanSoldierResp::id);
    if (request == CleanRoundArmyReq::id) return int(CleanRoundArmyResp::id);
    constexpr int idsBelow = int(ProtocolConsts::RESP_PROTOCOL_DT);
    // Zero, negative numbers and ids from RESP_PROTOCOL_DT up count as no request and get the
    // unknown id, so replyIdOf is not asked about them.
    const bool isRequest = requestId > 0 && requestId < idsBelow;
    return int(isRequest ? replyIdOf(request) : ProtocolConsts::UNKNOWN_RESP_PROTOCOL_ID);
}

}  // namespace com::korvat::game::protobuf
