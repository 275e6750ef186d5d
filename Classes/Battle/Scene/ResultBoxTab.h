#pragma once
// The result page's row of fourteen chests (children 0 to 13, ResultBox).
// Its "play_enter" timeline fires "boxTabEnterFinish", which hands on to the
// page.
//
// Ownership: built from "Elm_ResultBoxTab.uilx" as a sub-document of the
// page; the page is not owned. Main thread only.

#include <string>

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Sprite.h"

class BaseResult;
class ResultBox;

class ResultBoxTab : public engine::Sprite, public engine::LayoutSelectorResolver {
public:
    static constexpr int kBoxCount = 14;

    static ResultBoxTab* create();

    void setupWithLayer(BaseResult* page) { _page = page; }
    BaseResult* getPage() const { return _page; }
    // The chest with that tag, or null.
    ResultBox* getBox(int index) const;
    // Every chest forgets its opening and runs "play_exit".
    void exitAllBox();

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

private:
    BaseResult* _page = nullptr;
};
