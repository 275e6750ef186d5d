/*
 * Checks text lookup, placeholder filling, number and time formats, word masking and localized
 * file names of LocalizationManager. The fixture writes two text sources, the
 * LocalizationList.plist table and a shipped local list that is asked first, plus a list of
 * sensitive words. The manager is a shared instance, so changed files are followed by
 * reloadLocalLists, and a changed account language by checkLocal. The last test swaps the made-up
 * tables for the sample data and goes through each language id.
 */
#include <gtest/gtest.h>

#include "Core/LocalizationManager.h"
#include "CoreTestFixture.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

namespace {

// The "de" key is there even when its text is empty, so keys such as NO_SLOT have a blank German
// text rather than a missing one.
VariantMap inLanguages(const std::string& en, const std::string& de) { return VariantMap{{"en", en}, {"de", de}}; }

}  // namespace

class LocalizationManagerTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // The last two keys also occur in the shipped list below: OVERRIDDEN with texts of its
        // own, FALLTHROUGH with an empty map. LOCAL_ONLY is absent here on purpose, so its text
        // can come from the shipped list alone.
        writeTable("LocalizationList.plist", VariantMap{
                                                 {"TIME_HOUR", inLanguages("hours", "Stunden")},
                                                 {"TIME_MINUTE", inLanguages("minutes", "Minuten")},
                                                 {"GOAL", inLanguages("Reach [n] wins", "Erreiche [n] Siege")},
                                                 {"TWO_LINES", inLanguages("top[p][p]bottom", "oben[p]unten")},
                                                 {"OPEN_ONLY", inLanguages("a [b c", "")},
                                                 {"CLOSE_FIRST", inLanguages("a ] b [n] c", "")},
                                                 {"NO_SLOT", inLanguages("plain text", "")},
                                                 {"OVERRIDDEN", inLanguages("from the table", "aus der Tabelle")},
                                                 {"FALLTHROUGH", inLanguages("table text", "")},
                                             });
        writePlain(LocalizationManager::kLocalListFile,
                   VariantMap{{"OVERRIDDEN", inLanguages("shipped text", "mitgelieferter Text")},
                              {"FALLTHROUGH", VariantMap{}},
                              {"LOCAL_ONLY", VariantMap{{"en", "only shipped"}}}});
        // Order and content both matter: "bad" stands before "ab" so that overlapping matches show
        // which is applied first, and the empty word and those with "*" are entries the manager
        // has to ignore.
        writePlain(LocalizationManager::kSensitiveWordFile, VariantList{"bad", "", "x*y", "ab", "b*"});
        loc()->reloadLocalLists();
        setLanguage(1);
    }
    LocalizationManager* loc() { return LocalizationManager::getInstance(); }
    // Storing the id in the account is only half of the change; checkLocal makes the manager turn
    // that id into its current language code.
    void setLanguage(int language) {
        AccountManager::sharedAccountManager()->setLanguage(language);
        loc()->checkLocal();
    }
};

// Needs no fixture, as the mapping is static. The ids -1 and 6 lie just outside the known range of
// 0 to 5 and give an empty code.
TEST(LocalizationCodes, LanguageIdsMapToCodesAndOthersToNothing) {
    const std::pair<int, const char*> cases[] = {{0, "zh-Hans"}, {1, "en"}, {2, "de"}, {3, "fr"},
                                                 {4, "zh-Hant"}, {5, "th"}, {-1, ""},  {6, ""}};
    for (const auto& c : cases) EXPECT_EQ(LocalizationManager::getLocalNameByLanguage(c.first), c.second) << c.first;
}

TEST_F(LocalizationManagerTest, TextsComeFromTheShippedListFirstThenTheTable) {
    EXPECT_EQ(loc()->getLocalStringByKey("OVERRIDDEN"), "shipped text");
    EXPECT_EQ(loc()->getLocalStringByKey("FALLTHROUGH"), "table text");  // empty local entry falls through
    EXPECT_EQ(loc()->getLocalStringByKey("LOCAL_ONLY"), "only shipped");
    EXPECT_EQ(loc()->getLocalStringByKey("NOWHERE"), "");

    setLanguage(2);
    EXPECT_EQ(loc()->getLocalName(), "de");
    EXPECT_EQ(loc()->getLocalStringByKey("OVERRIDDEN"), "mitgelieferter Text");
    EXPECT_EQ(loc()->getLocalStringByKey("LOCAL_ONLY"), "");  // no German entry

    // An id without a code leaves the manager with no language, so even a key that has texts in
    // the table answers with an empty string.
    setLanguage(7);
    EXPECT_EQ(loc()->getLocalName(), "");
    EXPECT_EQ(loc()->getLocalStringByKey("GOAL"), "");
}

TEST_F(LocalizationManagerTest, LineBreakMarksAndValueSlots) {
    // Each "[p]" counts separately: two in a row give two line breaks, or two spaces in the
    // straight form.
    EXPECT_EQ(loc()->getLocalStringByKey("TWO_LINES"), "top\n\nbottom");
    EXPECT_EQ(loc()->getLocalStraightStringByKey("TWO_LINES"), "top  bottom");

    struct Case {
        const char* key;
        const char* value;
        const char* expected;
    };
    // A slot is a "[" with a later "]", whatever stands between them. Without a complete pair the
    // text stays as it is and the value is dropped. TWO_LINES shows that "[p]" marks have already
    // become line breaks and are not filled with the 5.
    const Case cases[] = {
        {"GOAL", "5", "Reach 5 wins"},       {"NO_SLOT", "5", "plain text"}, {"OPEN_ONLY", "5", "a [b c"},
        {"CLOSE_FIRST", "5", "a ] b 5 c"},  // the "]" before the "[" does not count
        {"TWO_LINES", "5", "top\n\nbottom"},
    };
    for (const Case& c : cases) EXPECT_EQ(loc()->getLocalStringByKeyReplaceString(c.key, c.value), c.expected) << c.key;
    EXPECT_EQ(loc()->getLocalStringByKeyReplaceNumber("GOAL", -12), "Reach -12 wins");
}

TEST_F(LocalizationManagerTest, GoldAndDurationFormats) {
    // Amounts are written out up to 99999. From 100000 on they are cut to whole thousands, not
    // rounded: 123456 / 1000 gives 123, hence "123K".
    const std::pair<int, const char*> gold[] = {{0, "0"}, {99999, "99999"}, {100000, "100K"}, {123456, "123K"}};
    for (const auto& c : gold) EXPECT_EQ(LocalizationManager::getGoldDisplayContent(c.first), c.second) << c.first;

    // Seconds left over are dropped: 7319 is 2 * 3600 + 119, and 119 seconds hold one full minute.
    // Zero minutes are left out after an hour count, as for 3600, but are written when there is no
    // hour, as for 59. The unit words have no singular form.
    const std::pair<int, const char*> durations[] = {
        {59, "0 minutes"},           {600, "10 minutes"}, {3599, "59 minutes"},        {3600, "1 hours"},
        {3700, "1 hours 1 minutes"}, {7200, "2 hours"},   {7260, "2 hours 1 minutes"}, {7319, "2 hours 1 minutes"},
    };
    for (const auto& c : durations) EXPECT_EQ(loc()->getFormatTimeBySeconds(c.first), c.second) << c.first;
    // The unit words are the TIME_HOUR and TIME_MINUTE texts, so they follow the language while
    // the numbers and the layout stay.
    setLanguage(2);
    EXPECT_EQ(loc()->getFormatTimeBySeconds(3700), "1 Stunden 1 Minuten");
}

TEST_F(LocalizationManagerTest, SensitiveWordsBecomeOneStarEachInListOrder) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A whole word turns into a single star, whatever its length. In "aab" there is no "bad", so
    // "ab" matches and leaves "a*". Had "x*y" and "b*" stayed in the list, the last text would
    // come out as "* *".
    const Case cases[] = {
        {"bad bad bad", "* * *"},
        {"clean", "clean"},
        {"abad", "a*"},  // "bad" goes first, so "ab" no longer matches
        {"aab", "a*"},
        {"x*y b*", "x*y b*"},  // words holding "*" are dropped from the list
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        loc()->removeSensitiveWords(text);
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

// The language code goes in front of the extension, which takes exactly one dot: a sprite name
// with none or with two gives an empty result. Fonts are more lenient and accept a name without
// extension.
TEST_F(LocalizationManagerTest, LanguageSpecificFileNames) {
    EXPECT_EQ(loc()->getSpriteFinalName("icon.png"), "icon_en.png");
    EXPECT_EQ(loc()->getSpriteFinalName("icon"), "");
    EXPECT_EQ(loc()->getSpriteFinalName("icon.big.png"), "");

    // Only the German variant exists on disk, so English has to fall back to the name it was
    // given.
    ASSERT_TRUE(files().writeStringToFile("font", path("ui_font_de.fnt")));
    EXPECT_EQ(loc()->getLocalizedFontFile("ui_font.fnt"), "ui_font.fnt");  // no English variant
    setLanguage(2);
    EXPECT_EQ(loc()->getLocalizedFontFile("ui_font.fnt"), "ui_font_de.fnt");
    EXPECT_EQ(loc()->getLocalizedFontFile("ui_font"), "ui_font_de.fnt");
}

TEST_F(LocalizationManagerTest, MissingShippedListsLeaveTheTableAndMaskNothing) {
    files().removeFile(path(LocalizationManager::kLocalListFile));
    files().removeFile(path(LocalizationManager::kSensitiveWordFile));
    // The reload has to notice that the files are gone and empty both lists; keeping the earlier
    // contents would still give "shipped text" and mask "bad".
    loc()->reloadLocalLists();

    EXPECT_EQ(loc()->getLocalStringByKey("OVERRIDDEN"), "from the table");
    std::string text = "bad";
    loc()->removeSensitiveWords(text);
    EXPECT_EQ(text, "bad");
}

TEST_F(LocalizationManagerTest, TheSampleTablesAnswerInEveryLanguage) {
    // The search paths have to change before the two reloads, since those look the files up
    // through them.
    files().setSearchPaths({sampleDataDir(), sampleLanguageDir()});
    DataManager::getInstance()->resetDefaultConfigFiles();
    loc()->reloadLocalLists();
    for (int language = 0; language <= 5; ++language) {
        setLanguage(language);
        SCOPED_TRACE(loc()->getLocalName());
        for (const char* key :
             {"TIME_HOUR", "TIME_MINUTE", "SYSTEM_EXIT_WARNING_TEXT", "STAGE_GOAL_WINS", "NETWORK_WAITING"})
            EXPECT_FALSE(loc()->getLocalStringByKey(key).empty()) << key;
        // No "[" may remain after the number is filled in, which proves that the text has a
        // complete slot in each language without comparing the translations.
        EXPECT_EQ(loc()->getLocalStringByKeyReplaceNumber("STAGE_GOAL_WINS", 3).find('['), std::string::npos);
    }
    setLanguage(1);
    EXPECT_EQ(loc()->getLocalStringByKeyReplaceNumber("STAGE_GOAL_WINS", 3), "Reach 3 wins");
    EXPECT_EQ(loc()->getLocalStringByKey("NETWORK_WAITING"), "Connecting to the server...");
    std::string name = "grumblefax";
    loc()->removeSensitiveWords(name);
    EXPECT_EQ(name, "*");
}
