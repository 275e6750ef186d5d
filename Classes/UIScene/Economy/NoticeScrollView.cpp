/*
 * Puts two labels into the container made by initContainer and sizes it by the first label alone;
 * without a container, neither label is added.
 */
#include "UIScene/Economy/NoticeScrollView.h"

#include "Core/LocalizedBitmapFontLabel.h"

NoticeScrollView* NoticeScrollView::create() { return engine::createAndInit<NoticeScrollView>(); }

void NoticeScrollView::initContainer() { replaceContainer(); }

void NoticeScrollView::setupContainerWithLabel(LocalizedBitmapFontLabel* a, LocalizedBitmapFontLabel* b) {
    engine::Node* container = getContainer();
    if (!container) return;
    const float height = a ? a->getContentSize().height : 0.0f;
    if (a) container->addChild(a);
    if (b) container->addChild(b);
    // The casts drop fractions: a height of 120.7 becomes 120.
    resizeContainer(engine::Size(static_cast<float>(static_cast<int>(getViewSize().width)),
                                 static_cast<float>(static_cast<int>(height))));
}
