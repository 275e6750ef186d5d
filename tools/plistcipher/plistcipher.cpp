// Enciphers and deciphers data tables and packs the data archive.
//   plistcipher encode <in> <out> [--key K]
//   plistcipher decode <in> <out> [--key K]
// Without --key the key is GAME_DATA_KEY, or the default data key.
//   plistcipher zip <out.zip> <file>...
// Exit status 0 on success, 1 on failure, 2 on a usage error.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/DataCipher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/ZipWriter.h"

namespace {

// Returns the status for a usage error, so callers can write "return usage()".
int usage() {
    std::fprintf(stderr,
                 "usage: plistcipher encode <in> <out> [--key K]\n"
                 "       plistcipher decode <in> <out> [--key K]\n"
                 "       plistcipher zip <out.zip> <file>...\n");
    return 2;
}

// FileUtils resolves relative names through the search paths; the tool's
// arguments are relative to the working directory instead.
std::string absolute(const std::string& path) {
    // An absolute path needs no change, and an empty one is passed on as it is for the file call
    // to deal with.
    if (path.empty() || path[0] == '/') return path;
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    // If the working directory cannot be determined, the path goes on unchanged and the read or
    // write decides.
    return error ? path : full.string();
}

// Reports its own failure under the name the user typed, not the resolved one, so callers only
// return a status. The limit is 1 GiB.
bool readInput(const std::string& path, std::string* bytes) {
    // Generous: a whole data bundle must fit.
    if (engine::FileUtils::getInstance().getContents(absolute(path), bytes, 1024u * 1024u * 1024u)) return true;
    std::fprintf(stderr, "plistcipher: cannot read %s\n", path.c_str());
    return false;
}

bool writeOutput(const std::string& path, const std::string& bytes) {
    if (engine::FileUtils::getInstance().writeFileAtomically(bytes, absolute(path))) return true;
    std::fprintf(stderr, "plistcipher: cannot write %s\n", path.c_str());
    return false;
}

// "tables/items.plist" gives "items.plist", and a name without a slash is returned whole.
std::string baseName(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Shared by encode and decode: the options, reading and writing are the same, and only the middle
// step differs. The output is written last, so a failed check leaves an existing output file
// alone.
int cipherCommand(bool encode, const std::vector<std::string>& args) {
    std::string key = engine::DataCipher::initialKey();
    std::vector<std::string> paths;
    // The key option may stand before, between or after the paths, and the last one wins. Its
    // value is consumed by the ++i, so it is not counted as a path even if it looks like an
    // option.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--key") {
            if (i + 1 >= args.size()) return usage();
            key = args[++i];
        } else {
            paths.push_back(args[i]);
        }
    }
    if (paths.size() != 2) return usage();
    std::string input;
    if (!readInput(paths[0], &input)) return 1;
    std::string output;
    if (encode) {
        engine::Variant root;
        // A second pass would wrap the first, and one decode would then yield enciphered bytes
        // instead of a table.
        if (engine::DataCipher::isEnciphered(input)) {
            std::fprintf(stderr, "plistcipher: %s is already enciphered\n", paths[0].c_str());
            return 1;
        }
        // Catch a broken table here rather than as an empty table in the game.
        if (!engine::PlistReader::parse(input, &root)) {
            std::fprintf(stderr, "plistcipher: %s is not a valid property list\n", paths[0].c_str());
            return 1;
        }
        // The original bytes are enciphered, not a rewritten tree: root serves the check above and
        // is then dropped, so formatting and comments survive a round trip.
        output = engine::DataCipher::encipher(input, key);
    } else if (!engine::DataCipher::decipher(input, key, &output)) {
        std::fprintf(stderr, "plistcipher: %s is not enciphered, is damaged or needs another key\n", paths[0].c_str());
        return 1;
    }
    return writeOutput(paths[1], output) ? 0 : 1;
}

// args[0] is the archive and the rest are its inputs. All names are checked before a file is
// created, so a clash leaves nothing behind.
int zipCommand(const std::vector<std::string>& args) {
    if (args.size() < 2) return usage();
    std::vector<std::string> names;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // Entries are stored flat under their base names, so "a/x.plist" and "b/x.plist" would
        // collide and are refused.
        std::string name = baseName(args[i]);
        for (const std::string& seen : names) {
            if (seen == name) {
                std::fprintf(stderr, "plistcipher: two inputs share the name %s\n", name.c_str());
                return 1;
            }
        }
        names.push_back(name);
    }
    // The archive is built under a temporary name beside its target and renamed at the end. An
    // archive that already exists stays whole if an input cannot be read halfway through.
    std::string temp = args[0] + ".part";
    engine::ZipWriter writer;
    if (!writer.open(temp)) {
        std::fprintf(stderr, "plistcipher: cannot create %s\n", args[0].c_str());
        return 1;
    }
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string bytes;
        // names has no element for the archive itself, so input args[i] belongs to names[i - 1].
        // One input is held in memory at a time.
        if (!readInput(args[i], &bytes) || !writer.addEntry(names[i - 1], bytes)) {
            // The writer is closed before its partial file is removed.
            writer.close();
            std::remove(temp.c_str());
            return 1;
        }
    }
    // close() must succeed before the rename, because a zip's central directory stands at its end
    // and an archive lacking it cannot be opened normally.
    if (!writer.close() || !engine::FileUtils::getInstance().renameFile(temp, args[0])) {
        std::remove(temp.c_str());
        std::fprintf(stderr, "plistcipher: cannot write %s\n", args[0].c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string command = argv[1];
    // With a command and nothing more, both pointers are equal and the list is empty, which the
    // commands answer with the usage text.
    std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "encode") return cipherCommand(true, args);
    if (command == "decode") return cipherCommand(false, args);
    if (command == "zip") return zipCommand(args);
    return usage();
}
