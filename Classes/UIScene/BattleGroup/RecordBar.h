#pragma once
// One duel record: node 0 the other player's animal, 1 the nickname, 2 the
// unread mark, 3 the cup change ("+5", "0", "-3"), 4 the tier icon, 5 the
// cups; "arrange_win" or "arrange_lose".
//
// Ownership as DuelBar. Main thread only.

#include "Core/Widgets/IconTouchItem.h"
#include "engine/base/Variant.h"

class RecordBar : public IconTouchItem {
public:
    enum Tag { kIconTag = 0, kNameTag = 1, kUnreadTag = 2, kCupChangeTag = 3, kLeagueTag = 4, kCupTag = 5 };

    static RecordBar* create();

    virtual int getUserID() const { return _userID; }
    virtual void setUserID(int id) { _userID = id; }
    void setupWithDesc(const engine::VariantMap& record);
    bool itemPress() override;

    static std::string cupChangeText(int addcup);

private:
    int _userID = 0;
};
