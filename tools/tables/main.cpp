// Encrypts one plain table into the file that the game reads. The build runs it for each table.
#include <fstream>
#include <iostream>
#include <sstream>

#include "data/records/TableCipher.h"
#include "engine/core/Error.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw vexa::Error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << text << std::flush)) throw vexa::Error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "Usage: vexa-encrypt-table PLAIN.json OUTPUT.txt [KEY]\n";
        return 2;
    }
    try {
        writeFile(argv[2], vexa::AESEncrypt(readFile(argv[1]), argc == 4 ? argv[3] : vexa::defaultTableKey));
    } catch (const vexa::Error& error) {
        std::cerr << "vexa-encrypt-table: " << error.what() << '\n';
        return 1;
    }
}
