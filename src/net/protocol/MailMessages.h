// Messages about mail and chat.
#pragma once

#include "net/protocol/Forward.h"
#include "net/protocol/LobbyRecords.h"
#include "net/protocol/PlayerRecords.h"
#include "net/protocol/ProtocolConsts.h"

namespace com::korvat::game::protobuf {

// A request names its answer's type through Reply. That type is defined further down, so its name
// must already be declared at this point. With no members to send, the struct has no VEXA_WIRE
// line.
struct GetAllEmailInfoReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_ALL_EMAIL_INFO_REQ;
    using Reply = GetAllEmailInfoResp;
};

struct GetAllEmailInfoResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_GET_ALL_EMAIL_INFO_RESP;
    std::vector<EmailInfo> emailInfoes;
    VEXA_WIRE(VEXA_TAG(1, emailInfoes))
};

// Sends back the id and the type of an EmailInfo. emailType is optional in both, so a mail that
// came without one can be named without one.
struct ReadEmailReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_READ_EMAIL_REQ;
    using Reply = ReadEmailResp;
    std::int64_t emailId = 0;
    Optional<int> emailType;
    VEXA_WIRE(VEXA_TAG(1, emailId), VEXA_TAG(2, emailType))
};

// Has no content: its arrival is the whole answer. The mail's text is not in it but in
// EmailInfo::Context.
struct ReadEmailResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_READ_EMAIL_RESP;
};

struct ReceiveEmailAttachmentReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_RECEIVE_EMAIL_ATTACHMENT_REQ;
    using Reply = ReceiveEmailAttachmentResp;
    std::int64_t emailId = 0;
    Optional<int> emailType;
    VEXA_WIRE(VEXA_TAG(1, emailId), VEXA_TAG(2, emailType))
};

// Lists what was handed out but not which mail it came from; the caller has to remember the
// emailId that it asked for.
struct ReceiveEmailAttachmentResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_RECEIVE_EMAIL_ATTACHMENT_RESP;
    std::vector<Prop> Attachments;
    VEXA_WIRE(VEXA_TAG(1, Attachments))
};

struct ReceiveAllEmailAttachmentReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_RECEIVE_ALL_EMAIL_ATTACHMENT_REQ;
    using Reply = ReceiveAllEmailAttachmentResp;
};

// One flat list for all the mails taken together, so the props cannot be traced back to single
// mails.
struct ReceiveAllEmailAttachmentResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_RECEIVE_ALL_EMAIL_ATTACHMENT_RESP;
    std::vector<Prop> Attachments;
    VEXA_WIRE(VEXA_TAG(1, Attachments))
};

// Names no mail, so the sender cannot choose which ones go, and the reply does not list them
// either.
struct DeleteReceivedEmailReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_DELETE_RECEIVED_EMAIL_REQ;
    using Reply = DeleteReceivedEmailResp;
};

struct DeleteReceivedEmailResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_DELETE_RECEIVED_EMAIL_RESP;
};

// Carries whole EmailInfo records, the same type as the full list, so one piece of code can take
// in both.
struct NewEmailBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_NEW_EMAIL_BDC;
    std::vector<EmailInfo> newEmails;
    VEXA_WIRE(VEXA_TAG(1, newEmails))
};

// The id's constant speaks of world chat, but guild chat goes the same way: messageType alone
// picks the channel.
struct SendChatMessageReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_SEND_WORLD_CHAT_MESSAGE_REQ;
    using Reply = SendChatMessageResp;
    int messageType = 0;  // 1 world, 2 guild.
    std::string Message;
    VEXA_WIRE(VEXA_TAG(1, messageType), VEXA_TAG(2, Message))
};

struct SendChatMessageResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_SEND_WORLD_CHAT_MESSAGE_RESP;
    // Absence and 0 are different values here, so test for presence before reading it as a time.
    Optional<std::int64_t> forbidChatExpiredTime;
    VEXA_WIRE(VEXA_TAG(1, forbidChatExpiredTime))
};

// The sender comes as a whole PlayerChatInfo, so a line of chat can be shown without asking for
// the profile first.
struct NewChatMessageBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_WORLD_CHAT_MESSAGE_BDC;
    int messageType = 0;
    PlayerChatInfo chatInfo;
    std::string Message;
    VEXA_WIRE(VEXA_TAG(1, messageType), VEXA_TAG(2, chatInfo), VEXA_TAG(3, Message))
};

// Names a player and a channel but no single message, since NewChatMessageBDC gives messages no
// id.
struct MessageTipOffReq {
    static constexpr auto id = ProtocolConsts::PROTOCOL_CHAT_MESSAGE_TIP_OFF_REQ;
    using Reply = MessageTipOffResp;
    std::int64_t playerId = 0;
    int messageType = 0;
    Optional<std::string> Options;
    VEXA_WIRE(VEXA_TAG(1, playerId), VEXA_TAG(2, messageType), VEXA_TAG(3, Options))
};

struct MessageTipOffResp {
    static constexpr auto id = ProtocolConsts::PROTOCOL_CHAT_MESSAGE_TIP_OFF_RESP;
};

// Unlike NewChatMessageBDC it has no sender, only a kind and a text.
struct ChatTipBDC {
    static constexpr auto id = ProtocolConsts::PROTOCOL_CHAT_TIP_INFO_BDC;
    int Type = 0;
    std::string Content;
    VEXA_WIRE(VEXA_TAG(1, Type), VEXA_TAG(2, Content))
};

}  // namespace com::korvat::game::protobuf
