/*
 * Builds one hidden sprite per entry of the description and later reveals one of them by index.
 * The pop scales the whole node rather than the chosen sprite, so one action serves every grade.
 * setCurrentRate changes the children's visibility but not the node's own, which init leaves
 * hidden for the owner to switch on.
 */
#include "Battle/Scene/ComboGradeSprite.h"

#include "Battle/Scene/BattleAssets.h"
#include "engine/scene/ScaleTo.h"
#include "engine/scene/Sequence.h"

using engine::lookup;

ComboGradeSprite* ComboGradeSprite::create(const engine::VariantMap& desc) {
    return engine::createAndInit<ComboGradeSprite>(desc);
}

bool ComboGradeSprite::init(const engine::VariantMap& desc) {
    if (!engine::Node::init()) return false;
    for (const engine::Variant& entry : lookup(desc, "SpriteArray").asList()) {
        const engine::VariantMap& row = entry.asMap();
        engine::Sprite* sprite = BattleAssets::frameSprite(lookup(row, "Name").asString(), "combo grade");
        // One missing frame fails the whole init, so a list index can't slip out of step with its
        // grade.
        if (!sprite) return false;
        sprite->setPosition(lookup(row, "PosX").asFloat(), lookup(row, "PosY").asFloat());
        sprite->setVisible(false);
        addChild(sprite);
        _sprites.pushBack(sprite);
    }
    setPosition(lookup(desc, "X").asFloat(), lookup(desc, "Y").asFloat());
    setVisible(false);
    return true;
}

void ComboGradeSprite::setCurrentRate(int grade) {
    for (engine::Sprite* sprite : _sprites) sprite->setVisible(false);
    if (grade >= 0 && static_cast<std::size_t>(grade) < _sprites.size()) _sprites.at(grade)->setVisible(true);
    // A pop still running from the previous grade would fight the new one over the scale. The
    // restart goes from 0 to 1.2 in 0.2 s, then to 1 in another 0.2 s.
    stopAllActions();
    setScale(0.0f);
    runAction(engine::Sequence::create(engine::ScaleTo::create(kPopSeconds, kPopScale),
                                       engine::ScaleTo::create(kPopSeconds, 1.0f)));
}
