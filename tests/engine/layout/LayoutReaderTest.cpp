/*
 * Builds node trees from layout files and checks the nodes, their bindings to owners and the
 * refusal of bad input. Each read uses a new reader over the fixture's loader library; pressed
 * items write to a shared journal, which shows who was called and in what order. The second half
 * reads through a document cache and changes files between reads, so that the tags or the log tell
 * whether a result came from the disk or from memory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "LayoutTestClasses.h"
#include "engine/controls/ScrollView.h"
#include "engine/layout/LayoutDocumentCache.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/layout/TimelineManager.h"
#include "engine/platform/AtomicFile.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testkit/HeadlessDirector.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/Menu.h"

using namespace engine;
using namespace layouttest;

namespace {

// Points the file search at the fixture layouts, registers two sprite frames and builds a new
// loader library for each test. The search paths are global, so they are saved and put back.
class LayoutReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        _savedPaths = FileUtils::getInstance().getSearchPaths();
        FileUtils::getInstance().setSearchPaths({GAME_SOURCE_DIR "/tests/engine/layout/fixtures"});
        // The frame sizes matter later: an item that shows this frame is expected to measure 40 x
        // 20, and the sprite with the other one 10 x 12.
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("sheet.png", Rect(0, 0, 40, 20)),
                                                        "btn.png");
        SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("sheet.png", Rect(40, 0, 10, 12)),
                                                        "icon.png");
        // The journal is shared by the tests of a process, so entries of an earlier test would
        // spoil the comparisons.
        journal().clear();
        _library = makeLibrary();
    }
    void TearDown() override { FileUtils::getInstance().setSearchPaths(_savedPaths); }

    // The tests of this binary run as parallel processes, so files they write go to a folder of their own.
    static std::string scratchDir() {
        return std::string(GAME_BINARY_DIR) + "/layout_scratch_" + std::to_string(::getpid()) + "/";
    }

    Node* read(const std::string& file, Ref* owner) {
        LayoutReader* reader = LayoutReader::create(_library.get());
        return reader->readNodeGraphFromFile(file, owner);
    }
    // Finds a menu item by the tag of its menu and its own tag. It gives null when the menu or the
    // item is absent or the node is no menu item.
    static MenuItem* item(Node* root, int menuTag, int itemTag) {
        Node* menu = root->getChildByTag(menuTag);
        return menu ? dynamic_cast<MenuItem*>(menu->getChildByTag(itemTag)) : nullptr;
    }

    HeadlessDirector _app;
    RefPtr<NodeLoaderLibrary> _library;
    std::vector<std::string> _savedPaths;
};

TEST_F(LayoutReaderTest, BuildsTheRegisteredClassWithItsKindSettingsAndCustomProperties) {
    RefPtr<TestOwner> owner(new TestOwner());
    // Gives up the reference held since construction, so that the RefPtr alone keeps the owner
    // alive.
    owner->release();
    auto* dialog = dynamic_cast<TestDialog*>(read("Layer_TestDialog.uilx", owner.get()));
    ASSERT_NE(dialog, nullptr);

    EXPECT_EQ(dialog->getPosition(), Vec2(10, 20));
    EXPECT_EQ(dialog->getContentSize(), Size(200, 100));
    EXPECT_EQ(dialog->getTag(), 101);
    EXPECT_EQ(dialog->getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(dialog->getOpacity(), 200);

    auto* sprite = dynamic_cast<Sprite*>(dialog->getChildByTag(3));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getSpriteFrame(), SpriteFrameCache::getInstance()->findSpriteFrameByName("icon.png"));
    EXPECT_EQ(sprite->getContentSize(), Size(10, 12));
    EXPECT_EQ(sprite->getPosition(), Vec2(5, 6));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(sprite->getScaleX(), 2.0f);
    EXPECT_EQ(sprite->getScaleY(), 3.0f);
    EXPECT_EQ(sprite->getRotation(), 90.0f);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_EQ(sprite->getLocalZOrder(), 4);

    // Custom properties arrive on the node itself, typed as the file says.
    EXPECT_EQ(dialog->custom["animWaitTime"], Variant(1.5f));
    EXPECT_EQ(dialog->custom["maxCount"], Variant(3));
    EXPECT_EQ(dialog->custom["showHelp"], Variant(true));
    EXPECT_EQ(dialog->custom["LocKey"], Variant("TITLE_KEY"));
    // Told after its children were read.
    EXPECT_EQ(dialog->childrenWhenLoaded, 4);

    MenuItem* disabled = item(dialog, 1, 2);
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->isEnabled());
    EXPECT_EQ(disabled->getContentSize(), Size(40, 20));
}

TEST_F(LayoutReaderTest, BindsEachSelectorOnlyForTheTargetTheFileNames) {
    RefPtr<TestOwner> owner(new TestOwner());
    owner->release();
    Node* dialog = read("Layer_TestDialog.uilx", owner.get());
    ASSERT_NE(dialog, nullptr);

    item(dialog, 1, 0)->activate();
    item(dialog, 1, 1)->activate();
    // The file leaves this item disabled, so it is enabled first to let the press through.
    item(dialog, 1, 2)->setEnabled(true);
    item(dialog, 1, 2)->activate();
    // Two items use the same selector name, okPress, yet one reaches the owner and the other the
    // dialog, so the target named in the file decides and not who has a method of that name.
    EXPECT_EQ(journal(), (std::vector<std::string>{"owner okPress", "dialog okPress", "owner switchServerType:"}));
    // The colon stays part of the name the owner is asked for.
    EXPECT_NE(std::find(owner->asked.begin(), owner->asked.end(), "switchServerType:"), owner->asked.end());
}

// A sub-document is a root of its own for selectors and timelines: okPress inside the row goes to
// the row, not to the dialog. The owner is passed down, so it receives the row's members and its
// owner selectors.
TEST_F(LayoutReaderTest, ASubDocumentHasItsOwnRootAndTimelinesAndInheritsTheOwner) {
    RefPtr<TestOwner> owner(new TestOwner());
    owner->release();
    Node* dialog = read("Layer_TestDialog.uilx", owner.get());
    ASSERT_NE(dialog, nullptr);
    auto* row = dynamic_cast<TestRow*>(dialog->getChildByTag(4));
    ASSERT_NE(row, nullptr);
    // The outer node's settings go over the row file's own.
    EXPECT_EQ(row->getPosition(), Vec2(0, 30));
    EXPECT_EQ(row->getContentSize(), Size(100, 20));
    EXPECT_EQ(owner->members["row"], row);
    EXPECT_EQ(owner->members["title"], dialog->getChildByTag(2));

    item(row, 7, 0)->activate();
    item(row, 7, 1)->activate();
    EXPECT_EQ(journal(), (std::vector<std::string>{"row okPress", "owner rowOwnerPress"}));

    TimelineManager* rowTimelines = TimelineManager::fromNode(row);
    ASSERT_NE(rowTimelines, nullptr);
    EXPECT_NE(rowTimelines, TimelineManager::fromNode(dialog));
    // Nothing here starts a timeline, so the read itself must have run it, and on the row's
    // manager rather than the dialog's.
    EXPECT_EQ(rowTimelines->getLastRunTimelineName(), "play_row");
    EXPECT_FALSE(TimelineManager::fromNode(dialog)->hasTimeline("play_row"));
}

TEST_F(LayoutReaderTest, ASubDocumentReadWithoutOwnerBindsNothingToTheOwner) {
    RefPtr<TestOwner> owner(new TestOwner());
    owner->release();
    LayoutReader* reader = LayoutReader::create(_library.get());
    Node* root = reader->readNodeGraphFromString(
        R"({"root": {"class": "Node", "children": [{"file": "Elm_TestRow.uilx", "owner": "none"}]}})", owner.get());
    ASSERT_NE(root, nullptr);
    Node* row = root->getChildren().at(0);
    // Pressed first, so that a binding to the owner would show up ahead of the row's entry in the
    // journal.
    item(row, 7, 1)->activate();
    item(row, 7, 0)->activate();
    EXPECT_EQ(journal(), (std::vector<std::string>{"row okPress"}));
    EXPECT_TRUE(_app.log().contains("\"rowOwnerPress\" names the owner, but the file is read without one"));
}

// Read without an owner, which must not stop the tree from being built.
TEST_F(LayoutReaderTest, TheBitmapFontGoesThroughTheLabelsOwnSetter) {
    Node* dialog = read("Layer_TestDialog.uilx", nullptr);
    ASSERT_NE(dialog, nullptr);
    auto* label = dynamic_cast<BitmapFontLabel*>(dialog->getChildByTag(2));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFntFile(), "title_de.fnt");
    EXPECT_EQ(label->getString(), "11");
    EXPECT_EQ(label->getContentSize(), Size(30, 24));
}

// One refused file. The name becomes part of the test's name, where gtest accepts no spaces, and
// the logged text is a piece of the expected line.
struct FailureCase {
    const char* name;
    const char* file;
    const char* logged;
};

class LayoutReaderFailure : public LayoutReaderTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LayoutReaderFailure, StopsWithNullAndALogLineAndAssignsNothing) {
    RefPtr<TestOwner> owner(new TestOwner());
    owner->release();
    EXPECT_EQ(read(GetParam().file, owner.get()), nullptr);
    EXPECT_TRUE(_app.log().contains(GetParam().logged)) << _app.log().joined();
    // Members are not handed over from a tree that is then dropped, as the owner would be left
    // holding nodes about to be freed.
    EXPECT_TRUE(owner->members.empty());
    _app.step();  // the half-built tree is freed with the pool
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutReaderFailure,
                         ::testing::Values(FailureCase{"MissingFile", "Layer_Missing.uilx",
                                                       "file missing, unreadable or too large"},
                                           FailureCase{"UnregisteredClassNamesMatchExactly", "Layer_Unregistered.uilx",
                                                       "class \"testdialog\" is not registered"},
                                           FailureCase{"NullNodeFromCreate", "Layer_NullCreate.uilx",
                                                       "the loader of \"FailingNode\" made no node"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutReaderTest, MalformedTextIsRefusedWithoutACrash) {
    const char* texts[] = {"",
                           "{",
                           "[1, 2]",
                           R"({"root": 5})",
                           R"({"root": {"class": "Node"}} trailing)",
                           R"({"root": {"class": "Node", "children": {"class": "Node"}}})"};
    // In order: no text, an unclosed object, a list at the top, a root that is no object, text
    // after the end, and children given as an object instead of a list.
    for (const char* text : texts) {
        LayoutReader* reader = LayoutReader::create(_library.get());
        EXPECT_EQ(reader->readNodeGraphFromString(text), nullptr) << text;
    }
    // Exactly one closing line per text, so a refusal is neither silent nor reported twice.
    EXPECT_EQ(_app.log().count("read stopped, no node returned"), std::size(texts));
}

TEST_F(LayoutReaderTest, AFileThatIncludesItselfStopsAtTheNestingLimit) {
    const std::string dir = scratchDir();
    ASSERT_TRUE(FileUtils::getInstance().createDirectory(dir));
    // The root is nothing but a reference to the same file, so each level opens the next and only
    // the nesting limit can end the read.
    FileUtils::getInstance().writeStringToFile(R"({"root": {"file": "Elm_Self.uilx"}})", dir + "Elm_Self.uilx");
    FileUtils::getInstance().addSearchPath(dir);
    EXPECT_EQ(read("Elm_Self.uilx", nullptr), nullptr);
    EXPECT_TRUE(_app.log().contains("sub-documents nested deeper than"));
    FileUtils::getInstance().removeDirectory(dir);
}

// For a scroll view the size property means the scrolled content, 100 x 300, while viewSize sets
// the visible 100 x 50. The child must land in the container, or it would not move with the
// content.
TEST_F(LayoutReaderTest, ScrollViewChildrenGoIntoItsContainer) {
    LayoutReader* reader = LayoutReader::create(_library.get());
    Node* root = reader->readNodeGraphFromString(R"({"root": {"class": "ScrollView",
        "properties": {"viewSize": [100, 50], "direction": "vertical", "size": [100, 300]},
        "children": [{"class": "Node", "properties": {"tag": 5}}]}})");
    auto* view = dynamic_cast<ScrollView*>(root);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewSize(), Size(100, 50));
    EXPECT_EQ(view->getDirection(), ScrollView::Direction::VERTICAL);
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(100, 300));
    EXPECT_NE(view->getContainer()->getChildByTag(5), nullptr);
}

// An unknown property costs only itself: tag comes after the misspelt name and is still applied.
TEST_F(LayoutReaderTest, ATypoInAPropertyIsLoggedAndTheRestStillApplies) {
    LayoutReader* reader = LayoutReader::create(_library.get());
    Node* root =
        reader->readNodeGraphFromString(R"({"root": {"class": "Node", "properties": {"postion": [1, 2], "tag": 9}}})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 9);
    EXPECT_TRUE(_app.log().contains("unknown property \"postion\""));
}

}  // namespace

namespace {

// Adds a scratch folder for layout files that the tests rewrite between reads. Two short layouts
// serve most tests, a cell that includes a part, each with a tag that tells which version was
// built.
class LayoutDocumentCacheTest : public LayoutReaderTest {
protected:
    void SetUp() override {
        // The base goes first because it replaces the whole list of search paths, which would drop
        // the scratch folder again.
        LayoutReaderTest::SetUp();
        ASSERT_TRUE(FileUtils::getInstance().createDirectory(scratchDir()));
        FileUtils::getInstance().addSearchPath(scratchDir());
    }
    void TearDown() override {
        // The folder goes while the paths still name it; the base then restores the old list.
        FileUtils::getInstance().removeDirectory(scratchDir());
        LayoutReaderTest::TearDown();
    }
    static void write(const std::string& name, const std::string& text) {
        // Goes through the engine's file functions, so the write is one that the cache can learn
        // of, unlike a plain stream.
        FileUtils::getInstance().writeStringToFile(text, scratchDir() + name);
    }
    static std::string cell(int tag) {
        return R"({"root": {"class": "Node", "properties": {"tag": )" + std::to_string(tag) +
               R"(}, "children": [{"file": "Elm_CachedPart.uilx"}]}})";
    }
    static std::string part(int tag) {
        return R"({"root": {"class": "Node", "properties": {"tag": )" + std::to_string(tag) + "}}}";
    }
    // A new reader per call means that whatever survives between two reads is held by the cache. A
    // null cache reads straight from the files.
    Node* readCached(const std::string& file, LayoutDocumentCache* cache) {
        LayoutReader* reader = LayoutReader::create(_library.get());
        reader->setDocumentCache(cache);
        return reader->readNodeGraphFromFile(file, nullptr);
    }
};

TEST_F(LayoutDocumentCacheTest, AFileAndItsSubDocumentAreReadOnceAndBuiltFromTheParsedFormAfterwards) {
    write("Elm_CachedCell.uilx", cell(1));
    write("Elm_CachedPart.uilx", part(2));
    LayoutDocumentCache cache;
    Node* first = readCached("Elm_CachedCell.uilx", &cache);
    ASSERT_NE(first, nullptr);
    // One entry for the cell and one for the part it includes.
    EXPECT_EQ(cache.size(), 2u);

    // Changed files are not read again: the second tree comes from the cache.
    write("Elm_CachedCell.uilx", cell(5));
    write("Elm_CachedPart.uilx", part(6));
    Node* second = readCached("Elm_CachedCell.uilx", &cache);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The tags are still 1 and 2 although the files now say 5 and 6. The nodes themselves are new,
    // since only the parsed form is shared.
    EXPECT_EQ(second->getTag(), 1);
    ASSERT_EQ(second->getChildrenCount(), 1u);
    EXPECT_EQ(second->getChildren().at(0)->getTag(), 2);
    EXPECT_NE(second->getChildren().at(0), first->getChildren().at(0));

    Node* uncached = readCached("Elm_CachedCell.uilx", nullptr);
    ASSERT_NE(uncached, nullptr);
    EXPECT_EQ(uncached->getTag(), 5);
}

TEST_F(LayoutDocumentCacheTest, DroppingChangedFilesDropsOnlyTheFilesWrittenSinceTheyWereRead) {
    write("Elm_CachedCell.uilx", cell(1));
    write("Elm_CachedPart.uilx", part(2));
    LayoutDocumentCache cache;
    ASSERT_NE(readCached("Elm_CachedCell.uilx", &cache), nullptr);
    ASSERT_EQ(cache.size(), 2u);
    // Drops what is out of date, reads again and gives the tags of cell and part. The pair of -1
    // stands for a failed read and equals no expected result.
    auto tagsNow = [&] {
        cache.dropChangedFiles();
        Node* root = readCached("Elm_CachedCell.uilx", &cache);
        if (!root || root->getChildrenCount() != 1) return std::make_pair(-1, -1);
        return std::make_pair(root->getTag(), root->getChildren().at(0)->getTag());
    };
    // Behind the engine's back: a tag that stays tells the file stayed parsed.
    auto behindTheBack = [](const std::string& name, const std::string& text) {
        std::ofstream(scratchDir() + name) << text;
    };

    behindTheBack("Elm_CachedCell.uilx", cell(3));
    behindTheBack("Elm_CachedPart.uilx", part(4));
    // A write through the engine into the same folder, but to a file that the cache does not hold.
    ASSERT_TRUE(AtomicFile::writeAll(scratchDir() + "data.save", "<plist/>"));
    EXPECT_EQ(tagsNow(), std::make_pair(1, 2)) << "a settings save drops neither";

    // The cell on disk has said 3 since the stream write, so a tag of 1 proves that the cell
    // stayed parsed while the part was read again.
    write("Elm_CachedPart.uilx", part(5));
    EXPECT_EQ(tagsNow(), std::make_pair(1, 5)) << "the sub-document written is read again, alone";

    // After a purge no entry can be trusted to match its file, so the cell's 3 is seen at last,
    // while the part is read as the 5 written before.
    FileUtils::getInstance().purgeCachedEntries();
    EXPECT_EQ(tagsNow(), std::make_pair(3, 5)) << "a folder-wide change drops all";
}

TEST_F(LayoutDocumentCacheTest, ABrokenFileIsRefusedOnEveryReadAndTheCacheDropsItsOldestPastItsCapacity) {
    // Room for a single document, so storing a second must push out the first.
    LayoutDocumentCache cache(1);
    write("Elm_CachedBroken.uilx", "{");
    EXPECT_EQ(readCached("Elm_CachedBroken.uilx", &cache), nullptr);
    // A refused file is not remembered in either form: the second read parses and logs again, and
    // the cache stays empty, so a corrected file works at once.
    EXPECT_EQ(readCached("Elm_CachedBroken.uilx", &cache), nullptr);
    EXPECT_EQ(_app.log().count("not a layout file"), 2u);
    EXPECT_EQ(cache.size(), 0u);

    write("Elm_CachedBroken.uilx", part(3));
    write("Elm_CachedPart.uilx", part(4));
    // Proves that the earlier refusals do not stick, and fills the only place.
    ASSERT_NE(readCached("Elm_CachedBroken.uilx", &cache), nullptr);
    ASSERT_NE(readCached("Elm_CachedPart.uilx", &cache), nullptr);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.find("Elm_CachedBroken.uilx"), nullptr);
    EXPECT_NE(cache.find("Elm_CachedPart.uilx"), nullptr);
}

// Follows one frame name through a cache by counting the log lines for a failed lookup. A lookup
// answered from the cache logs nothing, so the count rises only when the frame is really searched
// for: 1 after two reads, then 2, 3 and 4 as the frame is removed, the files are purged and the
// cache is cleared.
TEST_F(LayoutDocumentCacheTest, ASpriteFrameIsResolvedOncePerCacheUntilTheFramesOrTheFilesChange) {
    write("Elm_CachedFramed.uilx", R"({"root": {"class": "Sprite", "properties": {"frame": "late.png"}}})");
    const std::string missing = "no sprite frame or image \"late.png\"";
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    auto frameOf = [](Node* node) {
        auto* sprite = dynamic_cast<Sprite*>(node);
        return sprite ? sprite->getSpriteFrame() : nullptr;
    };
    LayoutDocumentCache cache;
    // A missing frame does not fail the read; the sprite is built without it.
    ASSERT_NE(readCached("Elm_CachedFramed.uilx", &cache), nullptr);
    ASSERT_NE(readCached("Elm_CachedFramed.uilx", &cache), nullptr);
    EXPECT_EQ(_app.log().count(missing), 1u) << "the second read takes the kept miss";

    // The kept miss must give way as soon as a frame of that name is added, or the sprite would
    // stay empty for the cache's lifetime.
    frames->addSpriteFrame(SpriteFrame::create("sheet.png", Rect(0, 0, 8, 8)), "late.png");
    SpriteFrame* late = frames->findSpriteFrameByName("late.png");
    EXPECT_EQ(frameOf(readCached("Elm_CachedFramed.uilx", &cache)), late) << "a frame added is seen";

    frames->removeSpriteFrameByName("late.png");
    Node* afterRemoval = readCached("Elm_CachedFramed.uilx", &cache);
    // Checked on its own, because the lambda also gives null for a missing node, which would pass
    // the comparison below.
    ASSERT_NE(afterRemoval, nullptr);
    EXPECT_NE(frameOf(afterRemoval), late) << "a frame removed is not kept";
    EXPECT_EQ(_app.log().count(missing), 2u);

    FileUtils::getInstance().purgeCachedEntries();
    ASSERT_NE(readCached("Elm_CachedFramed.uilx", &cache), nullptr);
    EXPECT_EQ(_app.log().count(missing), 3u) << "changed files are asked again";

    cache.clear();
    ASSERT_NE(readCached("Elm_CachedFramed.uilx", &cache), nullptr);
    EXPECT_EQ(_app.log().count(missing), 4u) << "an emptied cache keeps no frame";
}

// The cache keeps a plan beside the parsed file, tied to the loaders it was made with. Replacing
// or removing a loader, reading with another library or storing the file again must each lead to a
// tree that fits the present state.
TEST_F(LayoutDocumentCacheTest, ACellsPlanFollowsItsClassesLoadersAndTheFileStoredAgain) {
    write("Elm_CachedKind.uilx", R"({"root": {"class": "CachedKind", "properties": {"tag": 4}}})");
    LayoutDocumentCache cache;
    _library->registerNodeLoader("CachedKind", TestLoader<LayerLoader, TestRow>::loader());
    EXPECT_NE(dynamic_cast<TestRow*>(readCached("Elm_CachedKind.uilx", &cache)), nullptr);
    // The first read leaves a plan behind, so the next one can build from it and the changes below
    // have something to make stale.
    EXPECT_NE(cache.findPlan("Elm_CachedKind.uilx"), nullptr);
    EXPECT_NE(dynamic_cast<TestRow*>(readCached("Elm_CachedKind.uilx", &cache)), nullptr);

    // The class names another loader now: its nodes, not those of the plan's loader.
    _library->registerNodeLoader("CachedKind", TestLoader<SpriteLoader, Sprite>::loader());
    Node* replaced = readCached("Elm_CachedKind.uilx", &cache);
    EXPECT_NE(dynamic_cast<Sprite*>(replaced), nullptr);
    EXPECT_EQ(dynamic_cast<TestRow*>(replaced), nullptr);

    // The parsed file and its plan are still cached, but neither may stand in for a class that is
    // no longer registered.
    _library->unregisterNodeLoader("CachedKind");
    EXPECT_EQ(readCached("Elm_CachedKind.uilx", &cache), nullptr);
    EXPECT_EQ(_app.log().count("class \"CachedKind\" is not registered"), 1u);

    // Another library reading through the same cache gets its own loaders.
    RefPtr<NodeLoaderLibrary> other(makeLibrary());
    other->registerNodeLoader("CachedKind", TestLoader<LayerLoader, TestRow>::loader());
    // The fixture's library lacks the class at this point, so success depends on the loaders of
    // the reader's own library.
    LayoutReader* reader = LayoutReader::create(other.get());
    reader->setDocumentCache(&cache);
    EXPECT_NE(dynamic_cast<TestRow*>(reader->readNodeGraphFromFile("Elm_CachedKind.uilx")), nullptr);

    // A file stored again is built from its new form.
    VariantMap properties{{"tag", Variant(9)}};
    VariantMap root{{"class", Variant("Node")}, {"properties", Variant(properties)}};
    cache.store("Elm_CachedKind.uilx", std::make_shared<Variant>(VariantMap{{"root", Variant(root)}}));
    // Storing drops the old plan at once, before any read, as it describes the form just replaced.
    EXPECT_EQ(cache.findPlan("Elm_CachedKind.uilx"), nullptr);
    Node* restored = readCached("Elm_CachedKind.uilx", &cache);
    ASSERT_NE(restored, nullptr);
    // The file on disk still says tag 4 and the class CachedKind, so 9 can come only from the
    // stored form.
    EXPECT_EQ(restored->getTag(), 9);
}

}  // namespace
