// Encrypts one plain table into the file that the game reads. The build runs it for each table.
#include "data/records/TableCipher.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Program.h"

int main(int argc, char** argv) {
    using namespace vexa;
    if (argc != 3 && argc != 4)
        return printUsage("vexa-encrypt-table PLAIN.json OUTPUT.txt [KEY]", argc > 1 ? argv[1] : "");
    return runProgram("vexa-encrypt-table", [&] {
        const auto plain = readFile(argv[1]);
        if (!plain) throw Error(std::string("cannot read ") + argv[1]);
        writeFile(argv[2], AESEncrypt(*plain, argc == 4 ? argv[3] : defaultTableKey));
        return 0;
    });
}
