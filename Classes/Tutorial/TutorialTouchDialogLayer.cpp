/*
 * Fills two groups of label children from the page description, one localized line per label,
 * after the base has set up the page and its mask.
 */
#include "Tutorial/TutorialTouchDialogLayer.h"

#include "Core/LocalizationManager.h"
#include "Core/LocalizedBitmapFontLabel.h"

TutorialTouchDialogLayer* TutorialTouchDialogLayer::create() {
    return engine::createAndInit<TutorialTouchDialogLayer>();
}

void TutorialTouchDialogLayer::setupWithTutorialDesc(engine::VariantMap page) {
    TutorialTouchLayer::setupWithTutorialDesc(page);
    showLines(page, "DialogText", kTextFirstTag);
    showLines(page, "DialogBigText", kBigTextFirstTag);
}

void TutorialTouchDialogLayer::showLines(const engine::VariantMap& page, const char* key, int firstTag) {
    // Only the first text page: the touch dialog has no paging.
    const engine::VariantList& pages = engine::lookup(page, key).asList();
    // With no page the null variant's list stands in, because front() must not be called on an
    // empty list.
    const engine::VariantList& lines = pages.empty() ? engine::Variant::null().asList() : pages.front().asList();
    LocalizationManager* texts = LocalizationManager::getInstance();
    for (int i = 0; i < kLinesPerPage; ++i) {
        engine::Node* child = getChildByTag(firstTag + i);
        if (!child) continue;
        // With two lines and first tag 10, tags 10 and 11 are shown and 12 and 13 are hidden.
        const bool shown = static_cast<std::size_t>(i) < lines.size();
        if (shown) {
            // A child of another type gets no text but is still shown or hidden below.
            if (auto* label = dynamic_cast<LocalizedBitmapFontLabel*>(child))
                label->setString(texts->getLocalStringByKey(lines[static_cast<std::size_t>(i)].asString()));
        }
        child->setVisible(shown);
    }
}
