// Builds a data bundle: one property list whose root maps each table's file
// name to that table's content.
//   table_bundler <out.plist> <table.plist>...
// Every input must be a readable property list; a name given twice is an error.

#include <cstdio>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/PlistWriter.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: table_bundler <out.plist> <table.plist>...\n");
        return 2;
    }
    engine::VariantMap bundle;
    for (int i = 2; i < argc; ++i) {
        std::string path = argv[i];
        std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
        std::string bytes;
        engine::Variant table;
        if (!engine::FileUtils::getInstance().getContents(path, &bytes) || !engine::PlistReader::parse(bytes, &table)) {
            std::fprintf(stderr, "table_bundler: %s is not a readable property list\n", path.c_str());
            return 1;
        }
        if (!bundle.emplace(name, std::move(table)).second) {
            std::fprintf(stderr, "table_bundler: %s is given twice\n", name.c_str());
            return 1;
        }
    }
    if (!engine::PlistWriter::writeToFile(bundle, argv[1])) {
        std::fprintf(stderr, "table_bundler: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
