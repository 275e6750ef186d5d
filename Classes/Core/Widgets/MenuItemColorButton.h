#pragma once
// A menu button that shows pressed and disabled by tinting itself grey, and
// with it the page nodes named by its layout custom property "animTagString"
// (integer tags separated by commas) and their direct children. It never
// switches to a separate disabled image.
//
// Ownership: the page is not owned (it owns the button through its tree).
// Main thread only.

#include <string>

#include "engine/base/Variant.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/ui/ImageMenuItem.h"

class UILayer;

class MenuItemColorButton : public engine::ImageMenuItem, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr engine::Color3B kGrey{128, 128, 128};

    static MenuItemColorButton* create();

    void selected() override;
    void unselected() override;
    void updateImagesVisibility() override;

    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;

    virtual std::string getAnimTagString() const { return _animTagString; }
    virtual void setAnimTagString(std::string tags) { _animTagString = std::move(tags); }

    // Keeps the page and reads the tag list from animTagString.
    void setupWithLayer(UILayer* layer);
    void setIsEnabled(bool enabled);

    const engine::VariantList& getTagList() const { return _tagList; }

protected:
    // The normal image and each tagged page node with its direct children.
    void tint(const engine::Color3B& color);

    UILayer* _layer = nullptr;
    engine::VariantList _tagList;
    std::string _animTagString;
};
