#pragma once
// The opponent dialog: another player's name (node 3), level (2), tier
// (4), cups (5), the leader of the team (0) and up to four team animals
// (pads 10 to 13), each opening the read-only animal detail above the
// dialog. It shows the duel record's opponent description as it was when
// opened, and sends nothing.
//
// Ownership: the hub scene owns the dialog (tag 101); the dialog owns its
// copy of the team. Main thread only.

#include "Core/Frame/AlertDialog.h"
#include "engine/base/Variant.h"

class UIScene;

class DuelPlayerInfoLayer : public AlertDialog {
public:
    enum Tag { kLeaderTag = 0, kLevelTag = 2, kNameTag = 3, kLeagueTag = 4, kCupTag = 5, kFirstPadTag = 10 };
    static constexpr int kPadCount = 4;
    static constexpr std::size_t kLeaderFlagIndex = 17;

    static DuelPlayerInfoLayer* create();

    void setupWithScene(HubScene* scene) override;
    void itemPressed(IconTouchItem* pad) override;

    const engine::VariantList& getTeam() const { return _team; }

protected:
    UIScene* hub() const;
    engine::VariantMap _desc;

private:
    engine::VariantList _team;
};
