/*
 * Follows a profile picture from a local HTTP server to the row that asked for it. A request first
 * looks in the texture cache under the bare id; on a miss the row is put on a waiting list and
 * "/<id>/picture" is downloaded. A good picture is cached, saved as "<id>.png" and offered to the
 * waiting rows as long as a friends screen is set. The waiting list holds plain pointers to rows
 * that live on the test's stack, so a row still waiting at the end has to be taken off.
 */
#include "Platform/FacebookControllerForAndroid.h"
#include "Platform/FacebookIconReceiver.h"
#include "PlatformFixture.h"
#include "engine/controls/Image.h"
#include "engine/controls/Texture2D.h"
#include "engine/controls/TextureCache.h"

namespace {

// A friend row waiting for one id's picture.
class RowProbe : public FacebookIconReceiver {
public:
    explicit RowProbe(std::string id) : wanted(std::move(id)) {}
    // The return value tells the controller whether the row took the picture: true ends its wait,
    // false leaves it on the list. The id is compared because a finished download may belong to
    // another row.
    bool notify(const std::string& facebookId, engine::Texture2D* texture) override {
        offered.push_back(facebookId);
        if (facebookId != wanted) return false;
        shown = texture;
        return true;
    }
    std::string wanted;
    std::vector<std::string> offered;
    // Holds no reference, so it may be used only while the texture stays in the cache.
    engine::Texture2D* shown = nullptr;
};

// Builds a real PNG, because the controller has to decode what the server sends. Four bytes a
// pixel make 6400 bytes for a side of 40. The check is an EXPECT because a fatal assertion cannot
// be used in a function that returns a value.
std::string pictureBytes(int side) {
    std::vector<uint8_t> rgba(static_cast<std::size_t>(side * side * 4), 0x7f);
    engine::Image image;
    EXPECT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), side, side));
    const std::vector<uint8_t> png = image.encodePng();
    return std::string(png.begin(), png.end());
}

class FacebookPictures : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The server starts first because its address goes into the settings, and the settings
        // must be accepted before any picture is asked.
        ASSERT_TRUE(server.start());
        SocialNetworkSettings settings;
        settings.pictureService = "http://" + server.http_host();
        ASSERT_TRUE(FacebookController::setSettings(settings));
        controller = FacebookController::getInstance();
        screen = RecordingFriendScreen::create();
        controller->setFacebookFriendDelegate(screen.get());
        // Several tests use the id "1234"; a texture left under that key would answer a request
        // without the download the test counts.
        engine::TextureCache::getInstance().removeAllTextures();
    }
    void TearDown() override {
        engine::TextureCache::getInstance().removeAllTextures();
        server.stop();
        PlatformTest::TearDown();
    }

    // True once no request for the id is under way, after a failure as well as a success, so
    // callers have to check the result themselves.
    bool pictureDone(const std::string& id) {
        auto* android = dynamic_cast<FacebookControllerForAndroid*>(controller);
        return stepUntil([&] { return !android->isPictureRequested(id); });
    }

    devserver::DevServer server;
    FacebookController* controller = nullptr;
    engine::RefPtr<RecordingFriendScreen> screen;
};

TEST_F(FacebookPictures, ACachedPictureReachesTheRowAtOnce) {
    engine::Image image;
    std::vector<uint8_t> rgba(40 * 40 * 4, 0);
    ASSERT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), 40, 40));
    // Stored under the plain id, the key the controller looks up. The row then gets this same
    // texture during the call, without waiting and without a request to the server.
    engine::Texture2D* cached = engine::TextureCache::getInstance().addImage(&image, "1234");
    RowProbe row("1234");
    controller->setFrameOfFacebookIcon(&row, "1234");
    EXPECT_EQ(row.shown, cached);
    EXPECT_EQ(controller->getWaitingReceiverCount(), 0u);
    EXPECT_EQ(server.http_requests("/1234/picture"), 0u);
}

TEST_F(FacebookPictures, ADownloadIsAskedOnceCachedSavedAndOfferedToTheWaitingRows) {
    server.put_file("/1234/picture", pictureBytes(40));
    RowProbe row("1234");
    RowProbe other("5678");
    controller->setFrameOfFacebookIcon(&other, "5678x");  // refused: stays out of the list
    controller->setFrameOfFacebookIcon(&row, "1234");
    // The same row asking twice for the same id adds neither a second place on the list nor a
    // second download.
    controller->setFrameOfFacebookIcon(&row, "1234");
    EXPECT_EQ(controller->getWaitingReceiverCount(), 1u);
    ASSERT_TRUE(pictureDone("1234"));
    app.step();
    EXPECT_EQ(server.http_requests("/1234/picture"), 1u);
    ASSERT_NE(row.shown, nullptr);
    EXPECT_EQ(row.shown->getPixelsWide(), 40);
    // The row is given the cached texture itself, not a copy, so the pointers are equal.
    EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey("1234"), row.shown);
    EXPECT_TRUE(files().isFileExist(dir() + "1234.png"));
    EXPECT_EQ(controller->getWaitingReceiverCount(), 0u);
    EXPECT_TRUE(app.log().contains("get facebook picture completed"));

    RowProbe later("1234");
    controller->setFrameOfFacebookIcon(&later, "1234");
    EXPECT_EQ(later.shown, row.shown) << "from the cache, no second request";
    EXPECT_EQ(server.http_requests("/1234/picture"), 1u);
}

// Two kinds of failure are tried on one id: an error status, then a reply whose body is not an
// image. Neither gives the row a texture, and the first failure does not block the second request.
TEST_F(FacebookPictures, AFailedDownloadIsLoggedAndTheRowsKeepWaiting) {
    server.put_file("/4321/picture", "gone", 404);
    RowProbe row("4321");
    controller->setFrameOfFacebookIcon(&row, "4321");
    ASSERT_TRUE(pictureDone("4321"));
    EXPECT_TRUE(app.log().contains("error buffer:"));
    EXPECT_EQ(row.shown, nullptr);
    EXPECT_EQ(controller->getWaitingReceiverCount(), 1u);
    EXPECT_FALSE(files().isFileExist(dir() + "4321.png"));

    server.put_file("/4321/picture", "not a picture");
    controller->setFrameOfFacebookIcon(&row, "4321");
    ASSERT_TRUE(pictureDone("4321"));
    EXPECT_EQ(server.http_requests("/4321/picture"), 2u) << "a failed id is asked again";
    EXPECT_EQ(row.shown, nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey("4321"), nullptr);
    // The row never got its picture and is about to go out of scope, so it is removed before the
    // controller is left with a dangling pointer.
    controller->removeReceiver(&row);
    EXPECT_EQ(controller->getWaitingReceiverCount(), 0u);
}

// Caching and saving do not depend on the screen; only the offer to the rows does. The row
// therefore stays empty and has to be removed by hand.
TEST_F(FacebookPictures, WithoutTheFriendsScreenAPictureIsKeptButNotOffered) {
    controller->setFacebookFriendDelegate(nullptr);
    server.put_file("/99/picture", pictureBytes(40));
    RowProbe row("99");
    controller->setFrameOfFacebookIcon(&row, "99");
    ASSERT_TRUE(pictureDone("99"));
    EXPECT_EQ(row.shown, nullptr);
    EXPECT_NE(engine::TextureCache::getInstance().getTextureForKey("99"), nullptr);
    EXPECT_TRUE(files().isFileExist(dir() + "99.png"));
    controller->removeReceiver(&row);
}

TEST_F(FacebookPictures, ClearingTheSessionForgetsTheWaitingRows) {
    server.put_file("/31/picture", "gone", 404);
    RowProbe row("31");
    controller->setFrameOfFacebookIcon(&row, "31");
    ASSERT_EQ(controller->getWaitingReceiverCount(), 1u);
    controller->clearSession();
    EXPECT_EQ(controller->getWaitingReceiverCount(), 0u);
    // Clearing the session took the row off the list, so a reply that still arrives has nobody to
    // reach. Waiting here keeps the request from running on past the test.
    ASSERT_TRUE(pictureDone("31"));
}

TEST_F(FacebookPictures, IdsThatAreNotOneToThirtyTwoDigitsAskNothing) {
    // The 33 sevens are one digit too many. The last id holds a zero byte between "12" and "3":
    // the literal is split so that the 3 is not read as part of the octal escape, and the length 4
    // keeps the text from ending at "12", which would be valid.
    const std::vector<std::string> ids = {"12a",
                                          "../1",
                                          "",
                                          "-5",
                                          "1 2",
                                          std::string(33, '7'),
                                          std::string("12\0"
                                                      "3",
                                                      4)};
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        RowProbe row(id);
        // Emptied for each id, so the message found below was caused by this one.
        app.log().clear();
        controller->setFrameOfFacebookIcon(&row, id);
        EXPECT_EQ(controller->getWaitingReceiverCount(), 0u);
        EXPECT_TRUE(app.log().contains("not 1 to 32 digits"));
    }
    // Gives a wrongly started request time to show before the pending ones are counted.
    app.step(10);
    EXPECT_EQ(engine::HttpClient::getInstance()->getPendingCount(), 0u);
    // 32 digits is the longest id accepted, the other side of the limit from the 33 refused above.
    EXPECT_TRUE(FacebookController::isFacebookID(std::string(32, '9')));
}

}  // namespace
