/*
 * Checks the path of a picture from raw pixels to a PNG file, back to pixels and into the texture
 * cache. Each test gets a temporary directory, set as the writable path, and works on the same 3 x
 * 2 picture with four bytes per pixel. Damaged input and unsuitable targets must fail with a false
 * or null result and leave nothing behind.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/controls/Image.h"
#include "engine/controls/Texture2D.h"
#include "engine/controls/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/testkit/HeadlessDirector.h"

namespace engine {
namespace {

// 3 x 2 pixels with distinct colours and alphas.
const std::vector<uint8_t> kPixels = {
    255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 255,
};

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/controls_image_XXXXXX";
        // The template array is rewritten in place by mkdtemp, so dir is taken from it only after
        // the call.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        FileUtils::getInstance().setWritablePath(dir);
    }
    void TearDown() override {
        // The cache is shared by the whole process, so textures left in it would upset the next
        // test's lookups and counts.
        TextureCache::getInstance().removeAllTextures();
        std::filesystem::remove_all(dir);
    }

    HeadlessDirector app;
    std::string dir;
};

TEST_F(ImageTest, APngSavedInTheWritablePathDecodesToTheSamePixels) {
    Image image;
    ASSERT_TRUE(image.initWithRawData(kPixels.data(), kPixels.size(), 3, 2));
    // The name is appended directly, which relies on getWritablePath ending in a slash although
    // dir was given without one.
    std::string path = FileUtils::getInstance().getWritablePath() + "1234567.png";
    ASSERT_TRUE(image.saveToFile(path));

    std::vector<uint8_t> bytes = FileUtils::getInstance().getDataFromFile(path);
    Image decoded;
    ASSERT_TRUE(decoded.initWithImageData(bytes.data(), bytes.size()));
    EXPECT_EQ(decoded.getWidth(), 3);
    EXPECT_EQ(decoded.getHeight(), 2);
    // The third pixel is blue with alpha 0, so equality also shows that colours under full
    // transparency survive.
    EXPECT_EQ(decoded.getData(), kPixels);

    // The second argument drops the alpha: all six pixels read back as 255 there, while the red
    // bytes stay the same. The earlier file at this path is replaced.
    ASSERT_TRUE(image.saveToFile(path, true));
    Image opaque;
    ASSERT_TRUE(opaque.initWithImageFile(path));
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(opaque.getData()[i * 4 + 3], 255);
        EXPECT_EQ(opaque.getData()[i * 4], kPixels[i * 4]);
    }
    EXPECT_EQ(std::filesystem::directory_iterator(dir)->path().filename(), "1234567.png")
        << "no temporary file is left behind";
}

TEST_F(ImageTest, BadBytesAreRefusedWithoutACrash) {
    Image image;
    ASSERT_TRUE(image.initWithRawData(kPixels.data(), kPixels.size(), 3, 2));
    std::vector<uint8_t> png = image.encodePng();
    ASSERT_GT(png.size(), 40u);

    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    std::vector<uint8_t> corrupt = png;
    // Damage starts at byte 40, after the 8-byte PNG signature and the 25-byte header chunk, so
    // the file still looks like a PNG and the fault has to be found further in. The size check
    // above makes sure there are bytes left to damage.
    for (std::size_t i = 40; i < corrupt.size(); ++i) corrupt[i] ^= 0x5A;
    std::string html = "<html>not found</html>";
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"html page", std::vector<uint8_t>(html.begin(), html.end())},
        {"truncated", truncated},
        {"corrupt", corrupt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image bad;
        EXPECT_FALSE(bad.initWithImageData(c.bytes.data(), c.bytes.size()));
        // A failed load must leave the image empty, not half filled.
        EXPECT_TRUE(bad.isEmpty());
    }
    // Three reasons to refuse a save: no pixels, a name that does not end in .png, and a path that
    // climbs out of the writable directory.
    EXPECT_FALSE(Image().saveToFile(dir + "/empty.png"));
    EXPECT_FALSE(image.saveToFile(dir + "/picture.jpg"));
    EXPECT_FALSE(image.saveToFile(dir + "/../escaped.png"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/../escaped.png"));
}

TEST_F(ImageTest, TheTextureCacheKeysPicturesByPathOrByTheGivenKey) {
    TextureCache& cache = TextureCache::getInstance();
    Image image;
    ASSERT_TRUE(image.initWithRawData(kPixels.data(), kPixels.size(), 3, 2));

    Texture2D* byKey = cache.addImage(&image, "100004");
    ASSERT_NE(byKey, nullptr);
    EXPECT_EQ(byKey->getPixelsWide(), 3);
    EXPECT_EQ(cache.getTextureForKey("100004"), byKey);
    EXPECT_EQ(byKey->getName(), "100004");
    // A key already in use returns the existing texture, so the pointers are equal.
    EXPECT_EQ(cache.addImage(&image, "100004"), byKey);
    EXPECT_EQ(cache.getTextureForKey("100005"), nullptr);

    std::string path = dir + "/icon.png";
    ASSERT_TRUE(image.saveToFile(path));
    Texture2D* byPath = cache.addImage(path);
    ASSERT_NE(byPath, nullptr);
    EXPECT_EQ(cache.addImage(path), byPath);
    EXPECT_EQ(cache.getTextureForKey(path), byPath);
    EXPECT_EQ(byPath->getContentSize(), Size(3, 2));

    EXPECT_EQ(cache.addImage(dir + "/missing.png"), nullptr);
    EXPECT_EQ(cache.addImage(nullptr, "k"), nullptr);
    cache.removeTextureForKey("100004");
    EXPECT_EQ(cache.getTextureForKey("100004"), nullptr);
    // Only the texture loaded by path is left, which also shows that the failed calls added no
    // entries.
    EXPECT_EQ(cache.getTextureCount(), 1u);
}

}  // namespace
}  // namespace engine
