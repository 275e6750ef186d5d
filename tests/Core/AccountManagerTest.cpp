/*
 * Drives AccountManager through real files in a fresh folder and compares its settings in memory
 * with what lies on disk. Most tests write a data.save, load it, and check the version upgrade,
 * the defaults or the values that were kept. Others follow the secrets, which must reach the
 * credential store but neither the file nor the log. The last two fork a child that is killed in
 * the middle of writing, to show that the file stays whole and that a later load clears up. The
 * manager is shared by the whole process, so a test with several cases calls resetState between
 * them.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

#include "Core/AccountManager.h"
#include "CoreTestFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlistReader.h"

using engine::Variant;
using engine::VariantMap;

namespace {

// Only a first launch gains these keys. An existing 1.5.0 file that lacks some of them, such as
// playerId, does not get them added.
const std::set<std::string> kRung100 = {
    "version",       "playerId",          "curworld",       "muteMusic",       "muteEffect",        "animalSort",
    "equipSort",     "materialSort",      "pieceSort",      "mailListRate",    "friendListRate",    "duelTutorialStep",
    "riftLevelStep", "materialLevelStep", "eliteLevelStep", "blackMarketStep", "EliteWorldEntered", "ServerUID"};
// The keys that an upgrade from 1.5.0 adds; a first launch has them too.
const std::set<std::string> kRungs160to190 = {"LocalServerUID",
                                              "Language",
                                              "teamanimalsort",
                                              "blackmarketrefreshnotify",
                                              "skillpointfullnotify",
                                              "energyfullnotify",
                                              "energyrewardnotify",
                                              "AdvWorld0",
                                              "AdvWorld1",
                                              "AdvWorld2",
                                              "AdvWorld3",
                                              "AdvEliteWorld0",
                                              "AdvEliteWorld1",
                                              "AdvEliteWorld2",
                                              "AdvEliteWorld3",
                                              "lastbattlestageid",
                                              "lastelitebattlestageid",
                                              "AdvMatWorld0",
                                              "AdvMatWorld1",
                                              "AdvMatWorld2",
                                              "AdvMatWorld3",
                                              "AdvMatWorld4",
                                              "AdvMatWorld5",
                                              "friendSort"};

// Drops the values, so that two maps can be compared by their keys alone.
std::set<std::string> keysOf(const VariantMap& map) {
    std::set<std::string> keys;
    for (const auto& entry : map) keys.insert(entry.first);
    return keys;
}

// The first set is taken by value, so the constant passed in stays as it is.
std::set<std::string> unite(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

}  // namespace

class AccountManagerTest : public CoreFixture {
protected:
    AccountManager* account() { return AccountManager::sharedAccountManager(); }
    // Parses the file itself instead of asking the manager, so a value that was changed only in
    // memory cannot pass for a saved one.
    VariantMap savedMap() {
        Variant root;
        EXPECT_TRUE(engine::PlistReader::parse(readFile("data.save"), &root));
        return root.asMap();
    }
};

TEST_F(AccountManagerTest, AFirstLaunchClimbsEveryRungAndCreatesTheFile) {
    engine::LogCapture log;
    account()->loadData();
    // loadData leaves a new Language at -1. checkLanguage turns that into 1, and the file read
    // below already holds the 1 although saveData is not called here.
    account()->checkLanguage();

    EXPECT_TRUE(log.contains("data.save file is not exist!"));
    EXPECT_EQ(keysOf(account()->getSettings()), unite(kRung100, kRungs160to190));
    EXPECT_EQ(account()->getGameVersion(), "1.9.0");
    EXPECT_EQ(account()->getLanguage(), 1);
    EXPECT_EQ(account()->getPlayerID(), 0);
    EXPECT_EQ(account()->getLastServerUID(), -1);
    EXPECT_EQ(account()->getLocalServerUID(), 100);
    EXPECT_EQ(account()->getAnimalSort(), 6);
    EXPECT_EQ(account()->getFriendSort(), 6);
    EXPECT_EQ(account()->getLastNormalBattleStageID(), -1);
    EXPECT_TRUE(account()->getEnergyFullNotify());
    // 0x0FFFFFFF has bits 0 to 27 set, which means auto battle starts switched on for stages 0 to
    // 27 of a world.
    EXPECT_EQ(engine::lookup(account()->getSettings(), "AdvMatWorld5").asInt(), 0x0FFFFFFF);
    EXPECT_EQ(savedMap(), account()->getSettings());
    EXPECT_EQ(savedMap().at("Language").asInt(), 1);
}

TEST_F(AccountManagerTest, AFileAt150GainsExactlyTheLaterRungsAndKeepsItsValues) {
    // Besides the version, the file holds two known values, one key that the upgrade writes itself
    // (Language) and one that the manager does not know (custom). Each takes a different path
    // through the upgrade.
    writePlain(
        "data.save",
        VariantMap{{"version", "1.5.0"}, {"curworld", 3}, {"animalSort", 2}, {"Language", 4}, {"custom", "kept"}});
    account()->loadData();

    std::set<std::string> expected = unite({"version", "curworld", "animalSort", "custom"}, kRungs160to190);
    EXPECT_EQ(keysOf(account()->getSettings()), expected);
    EXPECT_EQ(account()->getGameVersion(), "1.9.0");
    EXPECT_EQ(account()->getCurrentWorld(), 3);
    EXPECT_EQ(account()->getAnimalSort(), 2);
    EXPECT_EQ(account()->getLanguage(), -1);  // the 1.6.0 rung writes its keys unconditionally
    EXPECT_EQ(engine::lookup(account()->getSettings(), "custom").asString(), "kept");
}

TEST_F(AccountManagerTest, VersionsOffTheLadderOrAlreadyCurrentAreLeftAlone) {
    for (const char* version : {"2.0.0", "1.12.0", "1.9.3", "0.9.0", "1.9.0.7"}) {
        SCOPED_TRACE(version);
        VariantMap original{{"version", version}, {"curworld", 7}};
        writePlain("data.save", original);
        account()->loadData();
        // Comparing the whole map also shows that the version text is not rewritten: 1.9.3 stays
        // 1.9.3.
        EXPECT_EQ(account()->getSettings(), original);
        EXPECT_EQ(account()->getLanguage(), 0);  // no defaults: a missing key reads 0
    }
}

TEST(AccountManagerVersions, TheFirstTwoNumbersDecide) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // Both numbers must be present on both sides, so "1" does not match "1.0.0" and two empty
    // strings do not match each other. The parts compare as numbers: "01.09" equals 1.9, "9b"
    // reads as 9 and "-1" reads as 0. 4294967297 is 2 to the power 32 plus 1, so a value that
    // wrapped at 32 bits would turn into 1 and wrongly match 1.1.
    const Case cases[] = {
        {"1.9.4", "1.9.0", true},
        {"1.9", "1.9.0", true},
        {"1.10.0", "1.1.0", false},
        {"2.9.0", "1.9.0", false},
        {"1", "1.0.0", false},
        {"", "", false},
        {"1.9b.0", "1.9.0", true},
        {"01.09", "1.9.0", true},
        {"1.-1", "1.0", true},
        // Digits beyond the int range hold at its top, never wrap or drop to 0.
        {"1.99999999999", "1.0", false},
        {"1.4294967297", "1.1.0", false},
    };
    for (const Case& c : cases) EXPECT_EQ(AccountManager::compareVersion(c.a, c.b), c.same) << c.a << " vs " << c.b;
}

// A file that cannot be read at all is moved aside (one kept copy) before
// the defaults replace it, so nothing is lost without a trace.
TEST_F(AccountManagerTest, AnUnreadableFileIsKeptAsideAndLoadsAsDefaultsWithALogLine) {
    // A valid file with world 5. If one of the damaged forms were still accepted, getCurrentWorld
    // would give 5 below and not 0.
    const std::string xml = engine::PlistWriter::toXml(VariantMap{{"version", "1.9.0"}, {"curworld", 5}});
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each case fails at a different point. The list parses well but is no map, and the last case
    // is the valid text followed by blanks, so that its size alone is the reason to refuse it.
    const Case cases[] = {
        {"truncated", xml.substr(0, xml.size() / 2)},
        {"not a property list", "hello world"},
        {"root is a list", engine::PlistWriter::toXml(engine::VariantList{1, 2})},
        {"empty", ""},
        {"over the read bound", xml + std::string(AccountManager::kMaxFileSize, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the settings of the previous case, which would otherwise still be in memory.
        account()->resetState();
        ASSERT_TRUE(files().writeStringToFile(c.bytes, path("data.save")));
        engine::LogCapture log;
        account()->loadData();
        EXPECT_FALSE(log.lines().empty());
        EXPECT_EQ(account()->getGameVersion(), "1.9.0");
        EXPECT_EQ(account()->getCurrentWorld(), 0);
        EXPECT_EQ(savedMap(), account()->getSettings());
        // Written as a plain comparison because EXPECT_EQ would print both strings on a failure,
        // and one of them is longer than kMaxFileSize.
        EXPECT_TRUE(readFile("data.save.unreadable") == c.bytes) << "the unreadable file is kept as it was";
        // The folder is not emptied between cases, so two names here mean that each new unreadable
        // file takes the place of the copy kept before it.
        EXPECT_EQ(files().listFiles(dir()), (std::vector<std::string>{"data.save", "data.save.unreadable"}));
    }
}

// Values are read through the conversions: a "version" that is no dotted
// version costs no setting, and reads as the bundled data version so that
// the gate starts the normal data update instead of asking for a new
// application for ever.
TEST_F(AccountManagerTest, AReadableFileKeepsItsValuesWhateverItsVersionHolds) {
    struct Case {
        const char* what;
        Variant version;
    };
    // Both wrong types and wrong text are covered. Even "1.9.0 " with its blank ends up as exactly
    // "1.9.0" below.
    const Case cases[] = {
        {"an integer", 19},
        {"a real number", 1.9},
        {"letters", "abc"},
        {"two words", "x.y"},
        {"a bare number", "1"},
        {"a list", engine::VariantList{"1.9.0"}},
        {"a trailing blank", "1.9.0 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        account()->resetState();
        writePlain("data.save",
                   VariantMap{{"version", c.version}, {"curworld", 5}, {"Language", 2}, {"playerId", 5001}});
        account()->loadData();
        EXPECT_EQ(account()->getGameVersion(), "1.9.0");
        EXPECT_EQ(account()->getCurrentWorld(), 5);
        EXPECT_EQ(account()->getLanguage(), 2);
        EXPECT_EQ(account()->getPlayerID(), 5001);
        // The corrected version is written back to the file, not just held in memory.
        EXPECT_EQ(savedMap(), account()->getSettings());
        // Moving aside is for files that cannot be parsed; an odd version alone must not trigger
        // it.
        EXPECT_FALSE(files().isFileExist(path("data.save.unreadable")));
    }
}

TEST_F(AccountManagerTest, CredentialsNeverReachTheFileOrTheLog) {
    const char* secrets[] = {"pw-alpha-1", "pw-local-2", "receipt-3", "sig-4", "old-plain-5"};
    // The capture starts before the first load, so that moving the old password out of the file is
    // covered too.
    engine::LogCapture log;
    // An old install kept a password in plain text.
    writePlain("data.save", VariantMap{{"version", "1.9.0"}, {"pwd", secrets[4]}});
    account()->loadData();
    // The password from the old file is still available after the load, though the checks below
    // find neither its key nor its text in the file.
    EXPECT_EQ(account()->getPassword(), secrets[4]);

    account()->setPassword(secrets[0]);
    account()->setLocalPassword(secrets[1]);
    account()->setReceipt(secrets[2]);
    account()->setSignature(secrets[3]);
    // The generic setter must send this key to the same place as setPassword, or it would put the
    // password into the saved map.
    account()->setObjectForKey(Variant(secrets[0]), "pwd");
    account()->saveData();
    // Loading again replaces the settings from the file, so the values read next cannot come from
    // there.
    account()->loadData();

    EXPECT_EQ(account()->getPassword(), secrets[0]);
    EXPECT_EQ(account()->getLoocalPassword(), secrets[1]);
    EXPECT_EQ(account()->getReceipt(), secrets[2]);
    EXPECT_EQ(account()->getSignature(), secrets[3]);
    EXPECT_EQ(account()->getObjectForKey("localPwd").asString(), secrets[1]);
    // Keys and values are searched separately: a key with an empty value would be just as wrong as
    // a value under another key.
    const std::string file = readFile("data.save");
    for (const char* key : {"<key>pwd</key>", "localPwd", "receipt", "signature"})
        EXPECT_EQ(file.find(key), std::string::npos) << key;
    for (const char* secret : secrets) {
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
        EXPECT_FALSE(log.contains(secret)) << secret;
    }
    // Five strings were used but four entries remain, because the new password replaced the old
    // one under the same key.
    EXPECT_EQ(_secrets.size(), 4u);
}

TEST_F(AccountManagerTest, TheGamesServiceIdLivesInMemoryOnlyAndGoesWithTheSettings) {
    account()->loadData();
    account()->setGameCenterID("gc-player-77");
    account()->saveData();
    EXPECT_EQ(account()->getGameCenterID(), "gc-player-77");
    EXPECT_EQ(readFile("data.save").find("gc-player-77"), std::string::npos);
    // The id outlives a save but not a reset of the settings, and no file can bring it back.
    account()->resetState();
    EXPECT_EQ(account()->getGameCenterID(), "");
}

TEST_F(AccountManagerTest, ClearDataKeepsTheVersionAndThePendingPurchase) {
    // 1.9.4 counts as current, so the load adds no defaults. The sort value of 6 seen after
    // clearing must therefore come from clearData.
    writePlain("data.save", VariantMap{{"version", "1.9.4"}});
    account()->loadData();
    account()->setLanguage(3);
    account()->setPlayerID(77);
    account()->setPassword("secret-pw");
    account()->setReceipt("paid-receipt");
    account()->setSignature("paid-signature");

    account()->clearData();

    // The file is removed and not written again by clearData itself.
    EXPECT_FALSE(files().isFileExist(path("data.save")));
    EXPECT_EQ(account()->getGameVersion(), "1.9.4");
    EXPECT_EQ(account()->getLanguage(), -1);
    EXPECT_EQ(account()->getPlayerID(), 0);
    EXPECT_EQ(account()->getAnimalSort(), 6);
    EXPECT_EQ(account()->getFriendSort(), 6);
    EXPECT_EQ(account()->getPassword(), "");
    // The receipt and its signature stay together in the store while the password beside them is
    // wiped, so a bought item can still be claimed.
    EXPECT_EQ(account()->getReceipt(), "paid-receipt");
    EXPECT_EQ(account()->getSignature(), "paid-signature");
}

TEST_F(AccountManagerTest, OnlyTheWorldSettersSaveByThemselves) {
    account()->loadData();
    const std::string before = readFile("data.save");

    account()->setMuteMusic(true);
    account()->setAdvAutoBattle(false, 0, 1);
    account()->setLanguage(2);
    // All three setters changed memory only; the file is still the one that loadData wrote.
    EXPECT_EQ(readFile("data.save"), before);

    account()->setCurrentElitWorld(2);
    // Normal and elite worlds share the one key: elite world 2 is stored as 102, normal world 2 as
    // plain 2.
    EXPECT_EQ(savedMap().at("curworld").asInt(), 102);
    EXPECT_TRUE(savedMap().at("muteMusic").asBool());  // the whole map goes out

    account()->setCurrentWorld(2);
    EXPECT_EQ(savedMap().at("curworld").asInt(), 2);

    account()->checkLanguage();  // 2 is a choice: nothing changes
    EXPECT_EQ(account()->getLanguage(), 2);
}

TEST_F(AccountManagerTest, AutoBattleBitsAreSetAndClearedOneByOne) {
    account()->loadData();
    account()->setAdvAutoBattle(false, 1, 3);

    // Stage 3 is bit 3, worth 8, so clearing it in the default value takes away exactly 8 and
    // leaves the neighbouring stages on.
    EXPECT_EQ(engine::lookup(account()->getSettings(), "AdvWorld1").asInt(), 0x0FFFFFFF - 8);
    EXPECT_FALSE(account()->getAdvAuotBattle(1, 3));
    EXPECT_TRUE(account()->getAdvAuotBattle(1, 2));
    // Bit 28 lies just above the 28 bits that are set by default.
    EXPECT_FALSE(account()->getAdvAuotBattle(1, 28));
    EXPECT_FALSE(account()->getAdvAuotBattle(7, 0));  // never written: all off

    // 31 is the top bit of a 32-bit value, where a signed int turns negative. The lower bits must
    // come through this unchanged.
    account()->setAdvEliteAutoBattle(true, 2, 31);
    EXPECT_TRUE(account()->getAdvAuotEliteBattle(2, 31));
    EXPECT_TRUE(account()->getAdvAuotEliteBattle(2, 27));
    // Each material world has its own key, so clearing a stage in world 5 leaves world 4 alone.
    account()->setAdvMaterialAutoBattle(false, 5, 0);
    EXPECT_FALSE(account()->getAdvAuotMaterialBattle(5, 0));
    EXPECT_TRUE(account()->getAdvAuotMaterialBattle(4, 0));

    account()->setAdvAutoBattle(true, 1, 40);  // out of range: logged, ignored
    EXPECT_FALSE(account()->getAdvAuotBattle(1, 40));
}

TEST_F(AccountManagerTest, AutoBattleIsClearedOnceForAPlayerBelowTheUnlockLevel) {
    // The table has to be in the folder before loadGlobalParameter reads it, as
    // checkAutoBattleInitialValue depends on these two constants.
    writeTable("GLOBAL_PARAMETER.plist",
               VariantMap{{"AUTO_BATTLE_DEFAULT_ENABLE", false}, {"AUTO_BATTLE_UNLOCK_PLAYER_LEVEL", 8}});
    DataManager::getInstance()->loadGlobalParameter(0);
    account()->loadData();

    // The level equal to the limit already counts as unlocked: with a limit of 8, level 8 changes
    // nothing and level 3 clears.
    account()->checkAutoBattleInitialValue(8);  // at the unlock level: untouched
    EXPECT_TRUE(account()->getAdvAuotBattle(0, 0));

    account()->checkAutoBattleInitialValue(3);
    for (int world = 0; world <= 3; ++world) {
        EXPECT_FALSE(account()->getAdvAuotBattle(world, 0));
        EXPECT_FALSE(account()->getAdvAuotEliteBattle(world, 0));
    }
    // Only the normal and elite worlds are cleared; the material worlds keep their default.
    EXPECT_TRUE(account()->getAdvAuotMaterialBattle(0, 0));

    account()->setAdvAutoBattle(true, 0, 0);  // the player's own choice afterwards
    // The same low level a second time must not clear again, or it would undo what the player has
    // just chosen.
    account()->checkAutoBattleInitialValue(3);
    EXPECT_TRUE(account()->getAdvAuotBattle(0, 0));
}

TEST_F(AccountManagerTest, ASaveKilledMidwayLeavesTheOldOrTheNewFile) {
    account()->loadData();
    account()->setPlayerID(1111);
    account()->saveData();
    // The two maps differ only in playerId, 1111 against 2222. The child switches between these
    // same two values, so any whole file on disk must equal one of them.
    const VariantMap oldMap = account()->getSettings();
    account()->setPlayerID(2222);
    const VariantMap newMap = account()->getSettings();

    for (int round = 0; round < 20; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        // The child gets its own copy of the manager but writes to the same folder, so the
        // parent's settings stay unchanged while the file moves under it.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            engine::setLogSink([](const engine::LogLine&) {});
            // Runs until the parent kills it. One byte goes into the pipe after each finished
            // save, and a failed write ends the child with an ordinary exit, which the parent
            // tells apart from a kill.
            for (int i = 0;; ++i) {
                account()->setPlayerID(i % 2 == 0 ? 2222 : 1111);
                account()->saveData();
                char tick = 1;
                if (write(pipeFds[1], &tick, 1) != 1) _exit(1);
            }
        }
        // The parent must close its own writing end. Otherwise a child that died early would leave
        // the read below waiting for ever instead of returning 0.
        close(pipeFds[1]);
        char ticks[16];
        std::size_t got = 0;
        // Waits for 16 finished saves, so that the kill hits a child that is busy saving. A read
        // may return fewer bytes than asked for, hence the sum; the bytes themselves do not matter
        // and may overwrite each other.
        while (got < sizeof ticks) {
            ssize_t n = read(pipeFds[0], ticks, sizeof ticks - got);
            ASSERT_GT(n, 0);
            got += static_cast<std::size_t>(n);
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        // Shows that the signal ended the child, and not a failed write.
        ASSERT_TRUE(WIFSIGNALED(status));

        Variant root;
        ASSERT_TRUE(engine::PlistReader::parse(readFile("data.save"), &root)) << "round " << round;
        EXPECT_TRUE(root.asMap() == oldMap || root.asMap() == newMap) << "round " << round;
    }
}

TEST_F(AccountManagerTest, AKillDuringAWriteFollowedByALoadLeavesNoTemporaries) {
    account()->loadData();
    for (int round = 0; round < 3; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::AtomicFile file(path("data.save"));
            // Round 0 dies right after opening, with nothing written; the other rounds die after
            // 100 bytes. The file is never completed in any of them.
            if (file.open() && (round == 0 || file.write(std::string(100, 'x')))) kill(getpid(), SIGKILL);
            // Reached only if opening or writing failed. _exit keeps the child from returning into
            // the test runner, and the parent sees that no signal ended it.
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    // Without at least one leftover beside data.save, the final check would pass without proving
    // anything.
    ASSERT_GE(files().listFiles(dir()).size(), 2u) << "a temporary is left behind";

    account()->resetState();
    // The load does the clearing up: afterwards the listing must hold data.save and nothing else.
    account()->loadData();
    EXPECT_EQ(files().listFiles(dir()), std::vector<std::string>{"data.save"});
}
