/*
 * Fills one record row from a reply map and passes its presses on. setupWithDesc finds the
 * children by tag, skipping the icons and the unread mark when their node is absent, then runs the
 * win or lose timeline. A press hands the row itself to the delegate, which can read the stored
 * user id through getUserID.
 */
#include "UIScene/BattleGroup/RecordBar.h"

#include <string>

#include "Core/Frame/UILayer.h"
#include "Core/LabelText.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "UIScene/BattleGroup/LeagueIcon.h"
#include "UIScene/BattleGroup/PvpReply.h"

using engine::lookup;

RecordBar* RecordBar::create() { return engine::createAndInit<RecordBar>(); }

std::string RecordBar::cupChangeText(int addcup) {
    // A negative number brings its own minus sign and zero takes none, so only gains get a prefix:
    // 12 gives "+12", -7 gives "-7".
    return addcup >= 1 ? "+" + std::to_string(addcup) : std::to_string(addcup);
}

void RecordBar::setupWithDesc(const engine::VariantMap& record) {
    _userID = lookup(record, "userid").asInt();
    auto* animal = dynamic_cast<AnimalIconItem*>(getChildByTag(kIconTag));
    if (const engine::VariantList* desc = PvpReply::animalDesc(record, "record row"))
        if (animal) animal->setupWithAnimalDesc(*desc);
    if (auto* league = dynamic_cast<LeagueIcon*>(getChildByTag(kLeagueTag)))
        league->setupWithLeague(lookup(record, "pvpgroup").asInt());
    LabelText::set(getChildByTag(kNameTag), lookup(record, "nickname").asString());
    LabelText::set(getChildByTag(kCupTag), std::to_string(lookup(record, "cup").asInt()));
    if (engine::Node* unread = getChildByTag(kUnreadTag)) unread->setVisible(!lookup(record, "isread").asBool());
    LabelText::set(getChildByTag(kCupChangeTag), cupChangeText(lookup(record, "addcup").asInt()));
    widgets::runTimeline(this, lookup(record, "iswin").asBool() ? "arrange_win" : "arrange_lose");
}

bool RecordBar::itemPress() {
    if (!IconTouchItem::itemPress()) return false;
    // The extra reference keeps the row alive until the return, even if the delegate drops it from
    // its tree while handling the press.
    engine::RefPtr<RecordBar> self(this);
    getPressDelegate()->itemPressed(this);
    return true;
}
