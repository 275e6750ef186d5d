/*
 * Turns one input into up to three replacement tables and plays a small adventure on them. feed()
 * clears the tables of the previous call, splits the text, overlays each part that parses on its
 * sample, and only then starts the battle. The BattleSoak behind it is shared by all calls, so
 * that first clearing keeps one input from leaking into the next.
 */
#include "BattleTableFeed.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "Core/DataManager.h"
#include "GameModes/AdventureManager.h"
#include "engine/base/Variant.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/PlistWriter.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

namespace {

constexpr const char* kAnimalTable = "BramblefoxA.plist";

BattleSoak& soak() {
    // Built on the first call and never deleted, so no destructor runs for it at process exit.
    static BattleSoak* made = [] {
        BattleSoak::Options options;
        options.layoutDir = std::string(GAME_SOURCE_DIR) + "/Resources/BuilderExport/";
        options.dataDir = std::string(GAME_BINARY_DIR) + "/data/";
        return new BattleSoak(options);  // lives as long as the process
    }();
    return *made;
}

// Cuts at most twice, so the result has one to three parts and any further separator stays in the
// last. "\n%%\n\n%%\n" gives three empty parts. The views point into the input, which must outlive
// them.
std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> parts;
    while (parts.size() < 2) {
        const std::size_t at = text.find("\n%%\n");
        if (at == std::string_view::npos) break;
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 4);
    }
    parts.push_back(text);
    return parts;
}

bool parse(std::string_view xml, Variant& out) { return engine::PlistReader::parse(xml, &out); }

// The sample's keys, the input's values where it has them.
VariantMap keysKept(const VariantMap& sample, const Variant& input) {
    // Only top-level keys are matched: a nested value is replaced whole, and input keys unknown to
    // the sample are dropped.
    VariantMap out = sample;
    if (input.getType() != Variant::Type::Map) return out;
    const VariantMap& given = input.asMap();
    for (auto& [key, value] : out) {
        auto it = given.find(key);
        if (it != given.end()) value = it->second;
    }
    return out;
}

}  // namespace

BattleTableFeed::Outcome BattleTableFeed::feed(const uint8_t* data, std::size_t size, int frames) {
    Outcome outcome;
    BattleSoak& battle = soak();
    // Must come before the samples are read below, or they could be the previous input's tables.
    battle.clearTables();
    const std::vector<std::string_view> parts = split(std::string_view(reinterpret_cast<const char*>(data), size));
    Variant parsed;

    if (parts.size() > 0 && parse(parts[0], parsed) && parsed.getType() == Variant::Type::Map) {
        const VariantMap sample = DataManager::getInstance()->getDictionaryByFileName(kAnimalTable);
        battle.writeTable(kAnimalTable, engine::PlistWriter::toXml(Variant(keysKept(sample, parsed))));
        ++outcome.partsTaken;
    }
    if (parts.size() > 1) {
        std::string_view part = parts[1];
        // Without a newline the whole part is the header and nothing is left to parse as a row.
        const std::size_t eol = part.find('\n');
        const std::string header(part.substr(0, eol == std::string_view::npos ? part.size() : eol));
        part.remove_prefix(eol == std::string_view::npos ? part.size() : eol + 1);
        const bool skills = header.rfind("SkillAttributeList.plist", 0) == 0;
        const bool groups = header.rfind("GroupList.plist", 0) == 0;
        // Any header that names neither skills nor groups falls to the buff table.
        const std::string table = skills ? "SkillAttributeList.plist" : groups ? "GroupList.plist" : "BuffList.plist";
        const std::size_t space = header.find(' ');
        // No space or no digits gives row 0.
        const long row = space == std::string::npos ? 0 : std::strtol(header.c_str() + space + 1, nullptr, 10);
        VariantList rows = DataManager::getInstance()->getArrayByFileName(table);
        // The empty check also protects the remainder below from dividing by zero.
        if (!rows.empty() && parse(part, parsed)) {
            // Folds any number into the table: with 5 rows, 7 becomes 2. Negatives map -1 to 0 and
            // -2 to 1; adding 1 before negating avoids overflow at the smallest long.
            const std::size_t at = static_cast<std::size_t>(row < 0 ? -(row + 1) : row) % rows.size();
            if (skills)
                rows[at] = parsed;
            else
                rows[at] = Variant(keysKept(rows[at].asMap(), parsed));
            battle.writeTable(table, engine::PlistWriter::toXml(Variant(rows)));
            ++outcome.partsTaken;
        }
    }
    // Read and written under this one name, so the overlay replaces the very level it was built
    // from.
    const std::string level = AdventureManager::getLevelFileName(STAGE_TYPE_NORMAL, 0, 0, 0);
    if (parts.size() > 2 && parse(parts[2], parsed) && parsed.getType() == Variant::Type::Map) {
        const VariantMap sample = DataManager::getInstance()->getDictionaryByFileName(level);
        battle.writeTable(level, engine::PlistWriter::toXml(Variant(keysKept(sample, parsed))));
        ++outcome.partsTaken;
    }

    // The sample level's own areas against two animals, the first of them
    // the animal whose row came in.
    BattleSoak::Plan plan = BattleSoak::plan(1);
    plan.mode = BattleSoak::Mode::Adventure;
    plan.team.resize(2);
    plan.team[0].animalID = 0;
    plan.team[0].rare = 0;
    plan.hasFriend = false;
    plan.keepLevelFile = true;
    plan.frameLimit = frames;
    // The tables must all be written by now, since the battle is played on them.
    outcome.battle = battle.play(plan);
    return outcome;
}
