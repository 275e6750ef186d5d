#include "Tutorial/TutorialModule.h"

#include "Core/Frame/LayoutManager.h"
#include "Tutorial/TutorialLayer.h"
#include "Tutorial/TutorialLoaders.h"
#include "Tutorial/TutorialTouchDialogLayer.h"
#include "Tutorial/TutorialTouchLayer.h"
#include "engine/layout/NodeLoaderLibrary.h"

void TutorialModule::registerLoaders() {
    engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
    if (!library) return;
    library->registerNodeLoader("TutorialLayer", TutorialPageLoader<TutorialLayer>::loader());
    library->registerNodeLoader("TutorialTouchLayer", TutorialPageLoader<TutorialTouchLayer>::loader());
    library->registerNodeLoader("TutorialTouchDialogLayer", TutorialPageLoader<TutorialTouchDialogLayer>::loader());
}
