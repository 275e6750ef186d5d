#pragma once
// The result page's star pad: "play_star_%d" reveals the stars (its layout
// fires "starOver" at the end, which hands on to the page), "arrange_star_%d"
// shows them at once.
//
// Ownership: built from "Elm_ResultVictoryStar.uilx" as a sub-document of a
// page or prompt; the page is not owned. Main thread only.

#include <string>

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Sprite.h"

class BaseResult;

class ResultVictoryStar : public engine::Sprite, public engine::LayoutSelectorResolver {
public:
    static ResultVictoryStar* create();

    virtual BaseResult* getBaseReslutLayer() const { return _page; }
    virtual void setBaseReslutLayer(BaseResult* page) { _page = page; }

    void playStar(int stars);
    void arrangeStar(int stars);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

private:
    void starOver();

    BaseResult* _page = nullptr;
};
