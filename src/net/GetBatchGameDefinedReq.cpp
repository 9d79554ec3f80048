/*
 * Writes the request as one compact JSON object, with `appId` as a number and the members in the
 * order given here.
 */
#include "net/GetBatchGameDefinedReq.h"

#include <nlohmann/json.hpp>

namespace vexa {

std::string GetBatchGameDefinedReq::toJson() const {
    return nlohmann::ordered_json{{"appId", appId},       {"channelId", channelId}, {"key", key},
                                  {"serverId", serverId}, {"version", version},     {"iMsi", iMsi},
                                  {"clientIp", clientIp}}
        .dump();
}

}  // namespace vexa
