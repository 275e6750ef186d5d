#pragma once
// Texts by key in the current language, number and duration formats, the
// language-specific names of sprite frames and fonts, and the sensitive-word
// filter. Main thread only.
//
// Texts come from the plain list "LocalizationLocalList.plist" shipped with
// the application (it overrides the data table) and otherwise from the data
// table "LocalizationList.plist"; both map a key to a map from language code
// to text. Sensitive words come from "SensitiveWordLocalList_QV.plist".

#include <string>

#include "Core/Singleton.h"
#include "engine/base/Variant.h"

namespace engine {
class SpriteFrame;
}

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    static constexpr const char* kLocalListFile = "LocalizationLocalList.plist";
    static constexpr const char* kStringTableFile = "LocalizationList.plist";
    static constexpr const char* kSensitiveWordFile = "SensitiveWordLocalList_QV.plist";

    // Current code from the language stored in the settings store.
    void checkLocal();
    // 0 zh-Hans, 1 en, 2 de, 3 fr, 4 zh-Hant, 5 th; empty for any other id.
    static std::string getLocalNameByLanguage(int language);
    const std::string& getLocalName() const { return _localName; }

    // "[p]" becomes a line break; the straight variant puts a space instead.
    std::string getLocalStringByKey(const std::string& key) const;
    std::string getLocalStraightStringByKey(const std::string& key) const;
    // The first bracketed group ("[" through the next "]") becomes the value.
    std::string getLocalStringByKeyReplaceString(const std::string& key, const std::string& value) const;
    std::string getLocalStringByKeyReplaceNumber(const std::string& key, int number) const;

    // base.ext -> base_<code>.ext; empty unless the name is exactly base.ext.
    std::string getSpriteFinalName(const std::string& fileName) const;
    // The language-specific frame when the frame cache has it, else the
    // named frame; null when neither exists. Not owned by the caller.
    engine::SpriteFrame* getSpriteFrameByFileName(const std::string& frameName) const;
    // The per-language font file (<name up to its first dot>_<code>.fnt) when
    // it exists, else the font file as given.
    std::string getLocalizedFontFile(const std::string& fontFile) const;

    // From 100000 up "%dK" of amount / 1000, else "%d".
    static std::string getGoldDisplayContent(int amount);
    // Hours and minutes with the words "TIME_HOUR" and "TIME_MINUTE".
    std::string getFormatTimeBySeconds(int seconds) const;
    // Every occurrence of every sensitive word becomes one "*".
    void removeSensitiveWords(std::string& text) const;

    // Reads the two plain lists again (creation reads them once).
    void reloadLocalLists();
    // Tests: set the code directly.
    void setLocalName(const std::string& code) { _localName = code; }

private:
    friend class Singleton<LocalizationManager>;
    LocalizationManager();
    std::string rawText(const std::string& key) const;

    std::string _localName;
    engine::VariantMap _localStrings;
    engine::VariantList _sensitiveWords;
};
