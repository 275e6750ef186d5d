#pragma once
// The server list over the login screen: the rows of the last entered
// (tag -3) and the recommended server (tag -2) placed by the layout, a list
// (tag 10) of every server or of the player's games-service accounts, and a
// scroll bar (tag 16) with its thumb (tag 15) that follows the list and
// scrolls it when dragged. Picking a row selects that server on the login
// screen and closes the list.
//
// Ownership: the start-up scene owns the screen (tag 4, z 1); the scene and
// the login screen are not owned; the list and bar are children. Main
// thread only.

#include "Core/Frame/UILayer.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine
class WareHouseScroll;
class InitScene;
class LoginLayer;

class ServerLayer : public UILayer, public engine::LayoutMemberVariableAssigner, public engine::LayoutSelectorResolver {
public:
    enum Tag { kLastServerRowTag = -3, kRecommendRowTag = -2, kListTag = 10, kThumbTag = 15, kBarTag = 16 };
    enum ServerType { kAllServers = 0, kMyAccounts = 1 };
    static constexpr uint8_t kOpacity = 200;

    static ServerLayer* create();
    ~ServerLayer() override;
    using UILayer::setupWithScene;
    bool init() override;

    void setupWithScene(InitScene* scene, LoginLayer* loginLayer);
    void setupWithServerType(int type);
    void initAllServerScrollView();
    void initMyAccountScrollView();
    void update(float dt) override;
    void syncScrollPercent();
    void setScrollPercent(float percent);
    void switchServerType(engine::Ref* sender);
    void itemPressed(IconTouchItem* item) override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    virtual WareHouseScroll* getHouseView() const { return _houseView; }
    virtual void setHouseView(WareHouseScroll* view) { _houseView = view; }
    virtual int getScrollBarIndent() const { return _scrollBarIndent; }
    virtual void setScrollBarIndent(int indent) { _scrollBarIndent = indent; }

    bool onAssignMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) override;
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

    int getServerType() const { return _serverType; }
    int getRecommendServerId() const { return _recommendServerId; }
    int getLastServerId() const { return _lastServerId; }
    float getThumbTopY() const { return _thumbTopY; }
    float getThumbBottomY() const { return _thumbBottomY; }

private:
    void setupFixedRow(int tag, const engine::VariantMap& entry);
    void dragThumb(engine::Touch* touch);

    InitScene* _initScene = nullptr;
    LoginLayer* _loginLayer = nullptr;
    int _serverType = -1;
    WareHouseScroll* _houseView = nullptr;
    engine::Node* _scrollBar = nullptr;
    engine::Node* _scrollThumb = nullptr;
    float _thumbTopY = 0.0f;
    float _thumbBottomY = 0.0f;
    int _recommendServerId = -1;
    int _lastServerId = -1;
    int _scrollBarIndent = 0;
    // Retained: the dispatcher may drop it first (a director reset).
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};
