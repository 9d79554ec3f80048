// Envelopes to and from their proto2 bytes, and to the JSON that the log shows. Safe on any thread.
// Readers skip fields they do not know and accept a message that lacks a required field.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Error.h"
#include "net/protocol/Forward.h"

namespace com::korvat::game::protobuf {

class DecodeError : public vexa::Error {
public:
    using Error::Error;
};

std::string encode(const ReqProtocol& envelope);
std::string encode(const NotifyProtocol& envelope);

/// Throws a DecodeError, also for text that is not UTF-8: a server must not store or relay it.
ReqProtocol decodeRequest(std::string_view bytes);
/// Throws a DecodeError. Bytes that are not UTF-8 become U+FFFD, so that one bad name cannot hide a whole list.
NotifyProtocol decodeNotification(std::string_view bytes);

/// The id under which a request is answered or refused. The three changes to a set-up share one.
int replyIdFor(int requestId);

/// One line, with member names as keys. Accounts, device ids, gift codes and payment values are masked.
std::string toJson(const ReqProtocol& envelope);
std::string toJson(const NotifyProtocol& envelope);

}  // namespace com::korvat::game::protobuf
