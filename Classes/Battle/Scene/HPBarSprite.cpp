#include "Battle/Scene/HPBarSprite.h"

HPBarSprite* HPBarSprite::create() { return engine::createAndInit<HPBarSprite>(); }

bool HPBarSprite::initWithDic(engine::VariantMap desc) {
    if (!engine::Sprite::init()) return false;
    _barLength = engine::lookup(desc, "Length").asFloat();
    setPosition(engine::lookup(desc, "X").asFloat(), engine::lookup(desc, "Y").asFloat());
    return true;
}
