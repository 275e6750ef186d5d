/*
 * Each guide here looks up its screen by tag and interface, then calls one operation on it. The
 * base calls act between its press guard and the close, so a failed lookup still ends in a closed
 * page.
 */
#include "Tutorial/TutorialEconomyGuides.h"

#include "Tutorial/TutorialGuideScreens.h"
#include "Tutorial/TutorialGuideTargets.h"

using namespace guidescreens;

TutorialCareerGet* TutorialCareerGet::create() { return engine::createAndInit<TutorialCareerGet>(); }

void TutorialCareerGet::act(engine::Ref*) {
    if (auto* achievements = screenAt<AchievementGuideTarget>(kSecondPage)) achievements->getPress(0);
}

TutorialClickCareer* TutorialClickCareer::create() { return engine::createAndInit<TutorialClickCareer>(); }

void TutorialClickCareer::act(engine::Ref*) {
    // The guide passes itself as the sender, which works because the page closes only after act
    // returns.
    if (auto* quests = screenAt<DailyQuestGuideTarget>(kSecondPage)) quests->achievementPress(this);
}

TutorialDailyQuestGet* TutorialDailyQuestGet::create() { return engine::createAndInit<TutorialDailyQuestGet>(); }

void TutorialDailyQuestGet::act(engine::Ref*) {
    if (auto* quests = screenAt<DailyQuestGuideTarget>(kSecondPage)) quests->getPress(0);
}

TutorialLogInGet* TutorialLogInGet::create() { return engine::createAndInit<TutorialLogInGet>(); }

void TutorialLogInGet::act(engine::Ref*) {
    // The calendar is looked up under the dialog tag (101), unlike the second-page screens (11) of
    // the other guides.
    if (auto* bonus = screenAt<TotalBonusGuideTarget>(kDialog)) bonus->claimPress(this);
}

TutorialClickAccount* TutorialClickAccount::create() { return engine::createAndInit<TutorialClickAccount>(); }

void TutorialClickAccount::act(engine::Ref*) {
    if (auto* options = screenAt<OptionGuideTarget>(kSecondPage)) options->accountPress(this);
}
