// A sprite takes a cached texture by key or loads an image file through the
// cache; anything else leaves its frame as it was.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/controls/Image.h"
#include "engine/controls/SpriteTexture.h"
#include "engine/controls/Texture2D.h"
#include "engine/controls/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

// Gives each test a temporary folder as its only search path, so that a bare file name can resolve
// only to what the test put there. The old search paths come back afterwards.
class SpriteTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/controls_sprite_texture_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        paths = FileUtils::getInstance().getSearchPaths();
        FileUtils::getInstance().setWritablePath(dir);
        FileUtils::getInstance().setSearchPaths({dir + "/"});
        // 4 wide, 6 high and 4 bytes per pixel make 96 bytes.
        const std::vector<uint8_t> pixels(4 * 6 * 4, 200);
        ASSERT_TRUE(image.initWithRawData(pixels.data(), pixels.size(), 4, 6));
    }
    void TearDown() override {
        // The cache is a singleton that outlives the fixture, so a texture left in it would
        // satisfy the next test's lookup.
        TextureCache::getInstance().removeAllTextures();
        FileUtils::getInstance().setSearchPaths(paths);
        std::filesystem::remove_all(dir);
    }

    HeadlessDirector app;
    std::string dir;
    std::vector<std::string> paths;
    Image image;
};

TEST_F(SpriteTextureTest, AFileNameLoadsOnceThroughTheCacheAndTheSpriteShowsTheWholePicture) {
    ASSERT_TRUE(image.saveToFile(dir + "/back.png"));
    Sprite* sprite = Sprite::create();
    ASSERT_TRUE(setSpriteTexture(sprite, "back.png"));
    ASSERT_NE(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getSpriteFrame()->getRect(), Rect(0, 0, 4, 6));
    EXPECT_EQ(sprite->getContentSize(), Size(4, 6));
    // The cache key is the name as the caller passed it, not the full path of the file.
    Texture2D* cached = TextureCache::getInstance().getTextureForKey("back.png");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(sprite->getSpriteFrame()->getTextureName(), cached->getName());
    // The second sprite finds it in the cache.
    Sprite* other = Sprite::create();
    ASSERT_TRUE(setSpriteTexture(other, "back.png"));
    EXPECT_EQ(TextureCache::getInstance().getTextureCount(), 1u);
}

TEST_F(SpriteTextureTest, ACachedKeyIsTakenWithoutAFile) {
    Texture2D* texture = TextureCache::getInstance().addImage(&image, "100004");
    ASSERT_NE(texture, nullptr);
    Sprite* sprite = Sprite::create();
    ASSERT_TRUE(setSpriteTexture(sprite, "100004"));
    EXPECT_EQ(sprite->getSpriteFrame()->getTextureName(), "100004");
    EXPECT_EQ(sprite->getContentSize(), Size(4, 6));
}

// A failed load has to return false, log one line and leave the very same frame object in place,
// which is why pointers are compared.
TEST_F(SpriteTextureTest, AMissingOrBrokenPictureKeepsTheLaidOutFrame) {
    {
        std::FILE* file = std::fopen((dir + "/broken.png").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("not a picture", file);
        // Closed before the loads below, so that the text is on disk when they read it.
        std::fclose(file);
    }
    SpriteFrame* laidOut = SpriteFrame::create("sheet.png", Rect(0, 0, 10, 10));
    Sprite* sprite = Sprite::createWithSpriteFrame(laidOut);
    LogCapture log;
    for (const char* name : {"missing.png", "broken.png", ""}) {
        EXPECT_FALSE(setSpriteTexture(sprite, name)) << name;
        EXPECT_EQ(sprite->getSpriteFrame(), laidOut) << name;
    }
    EXPECT_EQ(log.count("sprite texture"), 3u);
    EXPECT_FALSE(setSpriteTexture(nullptr, "missing.png"));
    // The cast selects the overload that takes a texture rather than a name.
    EXPECT_FALSE(setSpriteTexture(sprite, static_cast<Texture2D*>(nullptr)));
    EXPECT_EQ(sprite->getSpriteFrame(), laidOut);
}

}  // namespace
}  // namespace engine
