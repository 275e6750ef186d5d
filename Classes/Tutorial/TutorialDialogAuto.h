#pragma once
// A dialog that plays its events and hands on within one frame: it closes
// itself at its first update. Ownership as TutorialDialog.

#include "Tutorial/TutorialDialog.h"

class TutorialDialogAuto : public TutorialDialog {
public:
    static TutorialDialogAuto* create();

    void setupWithTutorialDesc(engine::VariantMap page) override;
    void update(float dt) override;
};
