#include "Core/Widgets/MenuItemColorButton.h"

#include "Core/Frame/UILayer.h"

MenuItemColorButton* MenuItemColorButton::create() { return engine::createAndInit<MenuItemColorButton>(); }

bool MenuItemColorButton::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool MenuItemColorButton::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                                 const engine::Variant& value) {
    if (target != this || name != "animTagString") return false;
    setAnimTagString(value.asString());
    return true;
}

void MenuItemColorButton::setupWithLayer(UILayer* layer) {
    _layer = layer;
    const std::string tags = getAnimTagString();
    if (tags.empty()) return;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = tags.find(',', start);
        _tagList.push_back(
            engine::Variant(tags.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

void MenuItemColorButton::tint(const engine::Color3B& color) {
    if (engine::Node* normal = getNormalImage()) normal->setColor(color);
    if (!_layer) return;
    for (const engine::Variant& tag : _tagList) {
        // An empty piece reads as tag 0.
        engine::Node* node = _layer->getChildByTag(tag.asInt());
        if (!node) continue;
        node->setColor(color);
        for (engine::Node* child : node->getChildren()) child->setColor(color);
    }
}

void MenuItemColorButton::selected() {
    engine::ImageMenuItem::selected();
    if (engine::Node* normal = getNormalImage()) normal->setOpacity(255);
    tint(kGrey);
}

void MenuItemColorButton::unselected() {
    engine::ImageMenuItem::unselected();
    if (engine::Node* normal = getNormalImage()) normal->setOpacity(255);
    tint(engine::Color3B::white());
}

void MenuItemColorButton::setIsEnabled(bool enabled) {
    engine::ImageMenuItem::setEnabled(enabled);
    tint(enabled ? engine::Color3B::white() : kGrey);
}

void MenuItemColorButton::updateImagesVisibility() {
    engine::ImageMenuItem::updateImagesVisibility();
    // The tint marks the state; the normal image always shows.
    if (engine::Node* normal = getNormalImage()) normal->setVisible(true);
    if (engine::Node* disabled = getDisabledImage()) disabled->setVisible(false);
}
