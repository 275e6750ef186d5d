// Parse time of a data table of about 1 MB, plain and enciphered.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/DataCipher.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/PlistWriter.h"

namespace {

// Rows shaped like the fighter tables: a map of ids to rows of mixed kinds.
const std::string& megabyteTable() {
    // Built once, on the first call, and shared by both benchmarks, so they work from the same
    // text.
    static const std::string xml = [] {
        engine::VariantMap table;
        for (int id = 0;; ++id) {
            engine::VariantMap row;
            row["Name"] = "Animal_" + std::to_string(id);
            row["Attack"] = id * 7;
            row["Rate"] = id * 0.25;
            row["Boss"] = (id % 5) == 0;
            row["Skills"] = engine::VariantList{id, id + 1, id + 2};
            table[std::to_string(100000 + id)] = std::move(row);
            // Measuring the size means writing out the whole table, so it is done once per 1000
            // rows, at id 999, 1999 and so on. The table therefore ends on a multiple of 1000 rows
            // and can exceed 1048576 bytes.
            if (id % 1000 == 999 && engine::PlistWriter::toXml(engine::Variant(table)).size() >= 1024 * 1024) break;
        }
        return engine::PlistWriter::toXml(engine::Variant(table));
    }();
    return xml;
}

void BM_PlistParse(benchmark::State& state) {
    // Fetched before the loop, which keeps building the table out of the timing.
    const std::string& xml = megabyteTable();
    for (auto _ : state) {
        engine::Variant root;
        benchmark::DoNotOptimize(engine::PlistReader::parse(xml, &root));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(xml.size()));
}
BENCHMARK(BM_PlistParse)->Unit(benchmark::kMillisecond);

void BM_EncipheredPlistParse(benchmark::State& state) {
    const std::string data = engine::DataCipher::encipher(megabyteTable(), engine::DataCipher::kDefaultKey);
    for (auto _ : state) {
        // Fresh objects for each pass, so their allocation and destruction are timed along with
        // deciphering and parsing.
        std::string plain;
        engine::Variant root;
        engine::DataCipher::decipher(data, engine::DataCipher::kDefaultKey, &plain);
        benchmark::DoNotOptimize(engine::PlistReader::parse(plain, &root));
    }
    // Throughput is counted in enciphered bytes, the input of this benchmark, not in bytes of
    // plain text.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_EncipheredPlistParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
