#pragma once
// The animation over a summon page after a draw's reply. Child 1 turns by a
// degree every frame; the layout's timeline restarts the particle systems 2
// to 6 and ends with "animalOver". The first frame after "animalOver", or
// the first touch, ends the effect: effectOver opens the result page (which
// removes this dialog) and then the card overlay of the drawn animals.
//
// effectOver runs once. It works from copies of the lists and the kind, and
// touches nothing of the dialog after opening the result page, which may
// already have destroyed it; later callbacks and touches find no dialog.
//
// Ownership: the hub owns the dialog (tag 101). Main thread only.

#include "Core/Frame/AlertDialog.h"
#include "UIScene/HubScreenSetup.h"
#include "engine/base/Variant.h"

class SummonEffectLayer : public AlertDialog, public SummonEffectSetup {
public:
    enum ChildTag { kSpinnerTag = 1, kFirstParticleTag = 2, kLastParticleTag = 6 };
    enum Stage { kPlaying = 0, kOver = 2 };
    static constexpr const char* kStartSound = "SE_ui_summonstart.mp3";
    static constexpr const char* kAnimalSound = "SE_ui_summon.mp3";

    static SummonEffectLayer* create();

    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    virtual int getSummonType() const { return _summonType; }
    void setSummonType(int summonType) override { _summonType = summonType; }

    void setupWithScene(HubScene* scene) override { AlertDialog::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, const engine::VariantList& types, const engine::VariantList& goods) override;
    void update(float dt) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void effectOver();

    // Timeline callbacks.
    void particleStart(int number);
    void firstAnimalEnter();
    void animalOver() { _stage = kOver; }
    void changeAnimal() {}

    int getStage() const { return _stage; }
    bool isOver() const { return _over; }

private:
    engine::VariantList _types;
    engine::VariantList _goods;
    int _stage = kPlaying;
    int _frameCounter = 0;
    int _summonType = 0;
    bool _over = false;
};
