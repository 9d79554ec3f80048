// Writes the fuzz targets' first inputs: every message in several styles, and the first record of each table.
#include <fmt/core.h>

#include <filesystem>

#include "data/records/TableCipher.h"
#include "engine/core/Files.h"
#include "engine/core/Program.h"
#include "engine/core/Resources.h"
#include "net/protocol/Codec.h"
#include "net/protocol/Envelopes.h"
#include "net/protocol/PackageExample.h"
#include "support/OddMessages.h"

namespace {

using namespace vexa;

// The name comes from a hash of the content, so equal seeds in a folder share one file. An input
// of 4096 bytes is kept, while one of 4097 is skipped whole, not cut short.
void writeSeed(const std::string& folder, const std::string& bytes) {
    constexpr std::size_t longest = 4096;
    if (bytes.size() > longest) return;
    std::filesystem::create_directories(folder);
    writeFile(fmt::format("{}/seed-{:x}", folder, std::hash<std::string>()(bytes)), bytes);
}

void writeMessages(const std::string& corpus, Oddness style) {
    constexpr std::size_t streamLength = 100;
    Random random;
    for (const pb::NotifyProtocol& envelope : oddNotifications(random, style))
        writeSeed(corpus + "/notifications", pb::encode(envelope));
    // The frames target takes its first byte as the read size less one, so 2 makes it cut this
    // stream into blocks of three bytes.
    std::string stream = "\x02";
    for (const pb::ReqProtocol& envelope : oddRequests(random, style)) {
        writeSeed(corpus + "/requests", pb::encode(envelope));
        // The length is tested before a frame is added, so the stream ends on a whole frame and
        // may run past 100 bytes. Later requests still get their own seeds.
        if (stream.size() < streamLength)
            PackageExample().Pack(pb::encode(envelope), [&](const std::string& frame) { stream += frame; });
    }
    writeSeed(corpus + "/frames", stream);
}

// Each record of a table starts a line with its brace.
void writeTables(const std::string& corpus) {
    for (const char* name : {"Army", "ClientBoxInfo", "DiamondShowInfo", "Level", "RankRewards"}) {
        const std::string table = resources::read(fmt::format("Json/{}.json", name));
        // Cuts before the comma that ends the first record and closes the array again:
        // "[{a},\n{b}]" becomes "[{a}]".
        const std::string json = table.substr(0, table.find(",\n{")) + "]";
        writeSeed(corpus + "/tables", json);
        // The tables target reads input that starts with '[' as it is and decrypts the rest, so
        // each form leads down its own path.
        writeSeed(corpus + "/tables", AESEncrypt(json, defaultTableKey));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') return printUsage("vexa-fuzz-seeds FOLDER", argc > 1 ? argv[1] : "");
    return runProgram("vexa-fuzz-seeds", [&] {
        using enum Oddness;
        for (const Oddness style : {Absent, Empty, Least, Mixed}) writeMessages(argv[1], style);
        writeTables(argv[1]);
        return 0;
    });
}
