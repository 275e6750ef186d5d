#pragma once
// Sub panel 0 of the detail dialog: the skill panel in a scroll view (child
// 0), scrolled to its top.
//
// Ownership: the dialog owns the pad; the scroll view owns the skill panel
// as its container. Main thread only.

#include "engine/base/Variant.h"
#include "engine/scene/Layer.h"

class AnimalDetailLayer;
class AnimalDetailSkillPanel;
class ContentScrollView;

class AnimalSkillPad : public engine::Layer {
public:
    static constexpr const char* kSkillPanelFile = "Layer_AnimalDetailSkillPanel.uilx";

    static AnimalSkillPad* create();

    void setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, int listIndex, int mode);
    void setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, const engine::VariantList& desc);

    ContentScrollView* getScrollView() const { return _scrollView; }
    AnimalDetailSkillPanel* getSkillPanel() const { return _skillPanel; }

private:
    // The panel read and placed in the view, or null.
    AnimalDetailSkillPanel* readPanel(AnimalDetailLayer* dialog);
    void place();

    ContentScrollView* _scrollView = nullptr;
    AnimalDetailSkillPanel* _skillPanel = nullptr;
};
