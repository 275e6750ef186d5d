/*
 * Loads the skill panel from its layout file, has it set up by list index or by description, and
 * then places it in the scroll view. Both set-up methods follow the same order and stop early if
 * the view or the panel is absent.
 */
#include "UIScene/Collection/AnimalSkillPad.h"

#include "Core/Frame/LayoutManager.h"
#include "Core/Widgets/ContentScrollView.h"
#include "UIScene/Collection/AnimalDetailLayer.h"
#include "UIScene/Collection/AnimalDetailSkillPanel.h"
#include "engine/base/Log.h"

AnimalSkillPad* AnimalSkillPad::create() { return engine::createAndInit<AnimalSkillPad>(); }

AnimalDetailSkillPanel* AnimalSkillPad::readPanel(AnimalDetailLayer* dialog) {
    _scrollView = dynamic_cast<ContentScrollView*>(getChildByTag(0));
    _skillPanel = dynamic_cast<AnimalDetailSkillPanel*>(LayoutManager::readNodeGraph(kSkillPanelFile, dialog));
    if (!_scrollView || !_skillPanel) {
        ENGINE_WARN("skill pad: no scroll view or no %s", kSkillPanelFile);
        // Cleared even when only the scroll view is absent, so a panel that is not null implies
        // that place() has both.
        _skillPanel = nullptr;
    }
    return _skillPanel;
}

void AnimalSkillPad::place() {
    const engine::Size size = _skillPanel->getContentSize();
    _scrollView->setContainer(_skillPanel);
    // The size is set before the offset is asked for, so that the minimum offset answers for this
    // panel. Only y changes; x stays as it was.
    _scrollView->setContentSize(size);
    const float x = _scrollView->getContentOffset().x;
    _scrollView->setContentOffset(engine::Vec2(x, _scrollView->minContainerOffset().y));
}

void AnimalSkillPad::setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, int listIndex, int mode) {
    if (!readPanel(dialog)) return;
    _skillPanel->setupWithAnimalDetailLayer(dialog, listIndex, mode, _scrollView);
    place();
}

void AnimalSkillPad::setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, const engine::VariantList& desc) {
    if (!readPanel(dialog)) return;
    _skillPanel->setupWithAnimalDetailLayer(dialog, desc, _scrollView);
    place();
}
