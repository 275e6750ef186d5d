#pragma once
// The goods of a system mail, shown and credited to the player while the
// dialog is built (once: the reading page marks the mail read right after),
// with the new animals revealed on the card overlay. Attachment i is
// "typelist"[i] (an ItemType) with "goodslist"[i]; a pair that is missing or
// too short makes no tile and credits nothing.
//
// Children by tag: 10 the grid (a MailItemScroll), 15 and 16 the scroll bar
// (custom property "scrollBarIndent").
//
// Ownership: the hub owns the dialog (tag 101); the tiles are the grid's.
// Main thread only.

#include <string>

#include "Core/Frame/AlertDialog.h"
#include "UIScene/HubScreenSetup.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class MailItemScroll;

class MailItemDialog : public AlertDialog, public engine::LayoutMemberVariableAssigner, public ScreenSetupMap {
public:
    enum ChildTag { kGridTag = 10, kBarThumbTag = 15, kBarTrackTag = 16 };
    static constexpr std::size_t kAnimalDescLength = 17;

    static MailItemDialog* create();

    void setupWithScene(HubScene* scene) override { AlertDialog::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, const engine::VariantMap& mail) override;
    void okPress(engine::Ref* sender) override;
    void update(float dt) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch*, engine::Event*) override {}

    bool onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) override { return false; }
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) override;

    void syncScrollPercent();
    void setScrollPercent(float percent);

    MailItemScroll* getHouseView() const { return _grid; }
    int getScrollBarIndent() const { return _scrollBarIndent; }
    void setScrollBarIndent(int indent) { _scrollBarIndent = indent; }
    float getBarTop() const { return _barTop; }
    float getBarBottom() const { return _barBottom; }

private:
    // Builds attachment i and credits it; null when it makes no tile.
    engine::Node* buildAttachment(int type, const engine::VariantList& goods, engine::VariantList& animals);
    void dragThumb(engine::Touch* touch);

    MailItemScroll* _grid = nullptr;
    engine::Node* _barTrack = nullptr;
    engine::Node* _barThumb = nullptr;
    float _barTop = 0.0f;
    float _barBottom = 0.0f;
    int _scrollBarIndent = 0;
};
