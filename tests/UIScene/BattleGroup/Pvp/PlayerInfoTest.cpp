// The opponent dialog and its social variant.

#include "Core/Widgets/AnimalIconItem.h"
#include "PvpFixture.h"
#include "UIScene/BattleGroup/DuelPlayerInfoLayer.h"
#include "UIScene/BattleGroup/FacebookDuelPlayerInfoLayer.h"
#include "UIScene/BattleGroup/TeamConfirmPad.h"

namespace {

using engine::lookup;
using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

class PlayerInfoTest : public PvpTest {
protected:
    // Builds a record without a server id, which gives the plain dialog. A test that wants the
    // social variant adds the key itself.
    static VariantMap opponent(VariantList team, int exp = 0) {
        return VariantMap{{"userid", 66},  {"nickname", "Vex"}, {"userexp", exp},
                          {"pvpgroup", 3}, {"cup", 812},        {"petlist", std::move(team)}};
    }
    // The record is stored before the dialog is shown, because the dialog takes its data from the
    // duel manager while it is set up. The result is null if the hub's dialog slot holds something
    // else, so tests assert it first.
    DuelPlayerInfoLayer* open(const VariantMap& desc) {
        duel()->setDuelInfoDesc(desc);
        hub->showDuelPlayerInfoLayer();
        return dialog<DuelPlayerInfoLayer>();
    }
    // The pads carry consecutive tags, so index 2 is the node tagged kFirstPadTag + 2. The tests
    // here use indexes 0 to 3.
    static TeamConfirmPad* pad(DuelPlayerInfoLayer* info, int i) {
        return dynamic_cast<TeamConfirmPad*>(info->getChildByTag(DuelPlayerInfoLayer::kFirstPadTag + i));
    }
    static AnimalIconItem* leader(DuelPlayerInfoLayer* info) {
        return dynamic_cast<AnimalIconItem*>(info->getChildByTag(DuelPlayerInfoLayer::kLeaderTag));
    }
};

TEST_F(PlayerInfoTest, TwoAnimalsFillTheFirstTwoPadsAndLeaveTheOthersEmptyAndUntouchable) {
    DuelPlayerInfoLayer* info =
        open(opponent(VariantList{Variant(animal(0, 11, false)), Variant(animal(1, 12, true))}));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(text(info, DuelPlayerInfoLayer::kNameTag), "Vex");
    EXPECT_EQ(text(info, DuelPlayerInfoLayer::kCupTag), "812");
    // The league badge follows the record's group: pvpgroup 3 runs the timeline arrange_3.
    EXPECT_EQ(lastTimeline(info->getChildByTag(DuelPlayerInfoLayer::kLeagueTag)), "arrange_3");
    EXPECT_TRUE(pad(info, 0)->isShowingAnimal());
    EXPECT_TRUE(pad(info, 1)->isShowingAnimal());
    EXPECT_FALSE(pad(info, 2)->isShowingAnimal());
    EXPECT_FALSE(pad(info, 3)->isShowingAnimal());
    // An empty pad is cut off twice: it has no press delegate, and a direct press is refused.
    EXPECT_EQ(pad(info, 2)->getPressDelegate(), nullptr);
    EXPECT_FALSE(pad(info, 2)->itemPress());
    EXPECT_TRUE(leader(info)->isVisible());

    // A later change of the record does not reach the open dialog.
    duel()->setDuelInfoDesc(opponent(VariantList{}));
    EXPECT_EQ(info->getTeam().size(), 2u);
}

TEST_F(PlayerInfoTest, ATeamPadOpensTheReadOnlyAnimalDetailOverTheDialog) {
    DuelPlayerInfoLayer* info =
        open(opponent(VariantList{Variant(animal(0, 11, true)), Variant(animal(1, 12, false))}));
    ASSERT_NE(info, nullptr);
    // Holds a reference while the dialog is parked, so that the pointer compared at the end still
    // belongs to a living object.
    engine::RefPtr<DuelPlayerInfoLayer> keep(info);
    EXPECT_TRUE(pad(info, 1)->itemPress());
    EXPECT_EQ(StandInDialog::setups, 1);
    // The entry arrives whole: 17 desc values and the leader flag make 18.
    EXPECT_EQ(StandInDialog::shown.size(), 18u) << "the pressed animal's entry";
    // The hub shows one dialog in its slot, so the opponent dialog waits in the parked list until
    // the detail is closed with okPress.
    EXPECT_EQ(hub->getParkedDialogCount(), 1u);
    ASSERT_NE(dialog<StandInDialog>(), nullptr);
    dialog<StandInDialog>()->okPress(nullptr);
    EXPECT_EQ(dialog<DuelPlayerInfoLayer>(), info) << "back to the opponent dialog";
}

TEST_F(PlayerInfoTest, WithoutALeaderFlagTheLeaderNodeKeepsWhatTheLayoutMade) {
    hub->showDuelPlayerInfoLayer();
    ASSERT_NE(dialog<DuelPlayerInfoLayer>(), nullptr);
    // The baseline is read from a dialog opened before this test stores any record. The later
    // comparison then needs no fixed number for what the layout creates.
    const int untouchedRare = leader(dialog<DuelPlayerInfoLayer>())->getRare();
    VariantList shortEntry = desc(2, 13);  // 17 values: no flag at all
    DuelPlayerInfoLayer* info = open(opponent(VariantList{Variant(animal(0, 11, false)), Variant(shortEntry)}));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(leader(info)->getRare(), untouchedRare);
    EXPECT_TRUE(pad(info, 1)->isShowingAnimal()) << "a short entry still shows, as not the leader";
}

TEST_F(PlayerInfoTest, TheLevelShownIsTheExperiencesLevelPlusOne) {
    PlayerManager* players = player();
    // The experience for level 29 is searched for in steps of 10 and not written down, so the test
    // does not depend on the exact thresholds of the level table. The cap ends the loop if the
    // level is never met, and the assertion that follows then reports it.
    int exp = 0;
    while (players->getPlayerLevelByExp(exp) < 29 && exp < 10000000) exp += 10;
    ASSERT_EQ(players->getPlayerLevelByExp(exp), 29);
    DuelPlayerInfoLayer* info = open(opponent(VariantList{}, exp));
    ASSERT_NE(info, nullptr);
    // The manager's levels count from zero and the label from one, so level 29 reads "30".
    EXPECT_EQ(text(info, DuelPlayerInfoLayer::kLevelTag), "30");
}

TEST_F(PlayerInfoTest, AServerIdOpensTheSocialVariantWithTheServerAndNetworkNames) {
    // The server label is looked up by id: server_id 4 in this list gives "North" through name2.
    net->setServerInfoList(VariantList{Variant(VariantMap{{"server_id", 4}, {"name2", "North"}})});
    player()->setupFacebookFriendList(
        VariantList{Variant(VariantMap{{"userid", 66}, {"serverid", 4}, {"facebook", "1"}, {"facebookname", "Vee"}})});
    VariantMap desc = opponent(VariantList{Variant(animal(0, 11, true))});
    // The presence of this key selects the social variant. Its value also matches the friend's
    // record, which supplies the name "Vee".
    desc["serverid"] = 4;
    DuelPlayerInfoLayer* info = open(desc);
    auto* social = dynamic_cast<FacebookDuelPlayerInfoLayer*>(info);
    ASSERT_NE(social, nullptr);
    EXPECT_EQ(text(social, FacebookDuelPlayerInfoLayer::kServerNameTag), "North");
    EXPECT_EQ(text(social, FacebookDuelPlayerInfoLayer::kFacebookNameTag), "Vee");
    EXPECT_EQ(text(social, DuelPlayerInfoLayer::kNameTag), "Vex");

    desc.erase("serverid");
    info = open(desc);
    EXPECT_EQ(dynamic_cast<FacebookDuelPlayerInfoLayer*>(info), nullptr);
    // A cast of a null dialog would be null as well, so this check is what shows that a plain
    // dialog did open.
    EXPECT_NE(info, nullptr);
}

}  // namespace
