/*
 * Looks up texts, sprite frames and fonts for the current language and formats numbers and times
 * for display. checkLocal stores the language code in _localName, which these lookups use, so it
 * has to run before them. Texts pass through rawText, after which the public getters replace the
 * "[p]" marks and, where asked, a placeholder. The local string list and the sensitive words are
 * loaded at construction and can be reloaded.
 */
#include "Core/LocalizationManager.h"

#include <cstdio>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // Searching again from the start is what the texts were written for; a
    // replacement never holds "[p]", so this ends.
    for (std::string::size_type at = text.find(from); at != std::string::npos; at = text.find(from))
        text.replace(at, from.size(), to);
}

std::string formatInt(const char* format, int value) {
    // Large enough for the formats used here: an int takes at most 11 characters, and snprintf
    // would cut anything longer.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

LocalizationManager::LocalizationManager() { reloadLocalLists(); }

void LocalizationManager::reloadLocalLists() {
    _localStrings = engine::PlistReader::readMapFromFile(kLocalListFile);
    _sensitiveWords.clear();
    // An empty word, or one holding the mask itself, would never stop matching.
    for (engine::Variant& word : engine::PlistReader::readListFromFile(kSensitiveWordFile)) {
        std::string text = word.asString();
        if (text.empty() || text.find('*') != std::string::npos) {
            ENGINE_WARN("sensitive word skipped: empty or holds '*'");
            continue;
        }
        _sensitiveWords.push_back(std::move(text));
    }
}

void LocalizationManager::checkLocal() {
    // Keeps a copy of the code, so a changed account language shows only after this has run again.
    _localName = getLocalNameByLanguage(AccountManager::sharedAccountManager()->getLanguage());
}

std::string LocalizationManager::getLocalNameByLanguage(int language) {
    switch (language) {
        case 0:
            return "zh-Hans";
        case 1:
            return "en";
        case 2:
            return "de";
        case 3:
            return "fr";
        case 4:
            return "zh-Hant";
        case 5:
            return "th";
        // An unknown language gives an empty code; frame names then come out like "icon_.png" and
        // normally fall back to the plain frame.
        default:
            return std::string();
    }
}

std::string LocalizationManager::rawText(const std::string& key) const {
    const engine::Variant& local = engine::lookup(_localStrings, key);
    const engine::VariantMap* texts = &local.asMap();
    // The local list wins for each key, and the string table is asked only when the key has no
    // entries there. The choice is made per key, not per language: a local entry lacking the
    // current language is not completed from the table.
    if (texts->empty())
        texts = &engine::lookup(DataManager::getInstance()->getDictionaryByFileName(kStringTableFile), key).asMap();
    return engine::lookup(*texts, _localName).asString();
}

std::string LocalizationManager::getLocalStringByKey(const std::string& key) const {
    std::string text = rawText(key);
    replaceAll(text, "[p]", "\n");
    return text;
}

std::string LocalizationManager::getLocalStraightStringByKey(const std::string& key) const {
    std::string text = rawText(key);
    replaceAll(text, "[p]", " ");
    return text;
}

std::string LocalizationManager::getLocalStringByKeyReplaceString(const std::string& key,
                                                                  const std::string& value) const {
    std::string text = getLocalStringByKey(key);
    // Replaces the first bracketed part only, whatever it holds: "Win [num] games" with "3" gives
    // "Win 3 games". The "[p]" marks are already line breaks by now; otherwise the first of them
    // could be taken for the placeholder.
    std::string::size_type open = text.find('[');
    if (open == std::string::npos) return text;
    std::string::size_type close = text.find(']', open);
    if (close == std::string::npos) return text;
    text.replace(open, close - open + 1, value);
    return text;
}

std::string LocalizationManager::getLocalStringByKeyReplaceNumber(const std::string& key, int number) const {
    return getLocalStringByKeyReplaceString(key, formatInt("%d", number));
}

std::string LocalizationManager::getSpriteFinalName(const std::string& fileName) const {
    std::vector<std::string> pieces = DataManager::split(fileName, ".");
    // With the code "en", "icon.png" gives "icon_en.png"; a name with no dot or with three pieces
    // gives an empty string.
    if (pieces.size() != 2) return std::string();
    return pieces[0] + "_" + _localName + "." + pieces[1];
}

engine::SpriteFrame* LocalizationManager::getSpriteFrameByFileName(const std::string& frameName) const {
    if (frameName.empty()) return nullptr;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // "<first piece>_<code>.<second piece>" of the name split at its dots
    // (a last empty piece does not count), built without the split.
    const std::string::size_type dot = frameName.find('.');
    const std::string::size_type next = dot == std::string::npos ? dot : frameName.find('.', dot + 1);
    // "icon.png" is tried as "icon_en.png" and "a.b.png" as "a_en.b". Names such as "icon" or
    // "icon." have no second piece and go straight to the plain lookup.
    if (dot != std::string::npos && (next != std::string::npos || dot + 1 < frameName.size())) {
        std::string name;
        name.reserve(frameName.size() + _localName.size() + 1);
        name.append(frameName, 0, dot).append(1, '_').append(_localName).append(1, '.');
        name.append(frameName, dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1);
        // The quiet lookup: most frames have no language-specific variant.
        engine::SpriteFrame* localized = cache->findSpriteFrameByName(name);
        if (localized != nullptr) return localized;
    }
    return cache->getSpriteFrameByName(frameName);
}

std::string LocalizationManager::getLocalizedFontFile(const std::string& fontFile) const {
    // With the code "en", "main.fnt" is tried as "main_en.fnt"; the given file is returned when no
    // such file exists.
    std::string localized = fontFile.substr(0, fontFile.find('.')) + "_" + _localName + ".fnt";
    if (engine::FileUtils::getInstance().isFileExist(localized)) return localized;
    return fontFile;
}

std::string LocalizationManager::getGoldDisplayContent(int amount) {
    // Cuts instead of rounding: 99999 is shown in full, 100000 as "100K" and 123999 as "123K".
    if (amount >= 100000) return formatInt("%dK", amount / 1000);
    return formatInt("%d", amount);
}

std::string LocalizationManager::getFormatTimeBySeconds(int seconds) const {
    int hours = seconds / 3600;
    // Minutes left over after the full hours; remaining seconds are dropped. 5400 gives 1 hour and
    // 30 minutes, 3600 shows the hour alone, and 59 shows 0 minutes.
    int minutes = (seconds / 60) % 60;
    if (seconds < 3600) return formatInt("%d ", minutes) + getLocalStringByKey("TIME_MINUTE");
    if (minutes < 1) return formatInt("%d ", hours) + getLocalStringByKey("TIME_HOUR");
    return formatInt("%d ", hours) + getLocalStringByKey("TIME_HOUR") + formatInt(" %d ", minutes) +
           getLocalStringByKey("TIME_MINUTE");
}

void LocalizationManager::removeSensitiveWords(std::string& text) const {
    for (const engine::Variant& entry : _sensitiveWords) {
        const std::string word = entry.asString();
        // Each hit becomes one "*" whatever its length: "bad" turns "xbadbady" into "x*bady" and
        // then "x**y". The search ends because reloadLocalLists drops empty words and words
        // holding "*". Words are applied in list order, so masking a short word first can keep a
        // longer one that contains it from matching.
        for (std::string::size_type at = text.find(word); at != std::string::npos; at = text.find(word))
            text.replace(at, word.size(), "*");
    }
}
