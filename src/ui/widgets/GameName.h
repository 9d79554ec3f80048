// The names that the player reads for the ids that the server uses.
#pragma once

#include <string>

namespace vexa {

class GameName {
public:
    /// "未识别" for an id without a name.
    static std::string GetPropName(int id);
    /// The title of a guild right from 1 to 4; empty for any other.
    static std::string GetJobName(int right);
};

}  // namespace vexa
