#include "Startup/StartupGameHooks.h"

#include "engine/base/Log.h"

namespace {

class StandInGameHooks : public StartupGameHooks {
public:
    void setupMailList(const engine::VariantList& list) override { ENGINE_LOG("mail: %zu entries", list.size()); }
    void setupFriendList(const engine::VariantList& list) override { ENGINE_LOG("friends: %zu entries", list.size()); }
    void setupFacebookFriendList(const engine::VariantList& list) override {
        ENGINE_LOG("facebook friends: %zu entries", list.size());
    }
    void loadTeamRiftInfo(engine::VariantMap& reply) override {
        ENGINE_LOG("rift team: %zu entries (no rift record yet)", engine::lookup(reply, "list").size());
    }
    void resetAdvBack() override {}
    void resetTutorialPlist() override {}
    void resetTutorialManager() override {}
    bool isTutorialRunning() override { return false; }
    void startTutorialPage() override {}
};

StartupGameHooks* g_hooks = nullptr;

}  // namespace

StartupGameHooks& startupGameHooks() {
    static StandInGameHooks standIn;
    // The choice is made at each call, so a reference kept from before a setStartupGameHooks call
    // still names the earlier object.
    return g_hooks ? *g_hooks : standIn;
}

void setStartupGameHooks(StartupGameHooks* hooks) { g_hooks = hooks; }
