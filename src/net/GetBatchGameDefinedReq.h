// A question to the parameter service, the HTTP endpoint that answers with the switches that the operators set.
#pragma once

#include <cstdint>
#include <string>

namespace vexa {

struct GetBatchGameDefinedReq {
    static constexpr const char* path = "/GameCommon/gameDefined/getBatchParamValue.do";

    std::int64_t appId = 0;
    std::string channelId, key, serverId, version, iMsi, clientIp;

    std::string toJson() const;
};

}  // namespace vexa
