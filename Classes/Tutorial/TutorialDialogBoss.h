#pragma once
// A boss story page: a dialog with the speaker's face (child 10, a sprite,
// takes the frame "<AnimalFaceName>.png") that closes without moving any
// step. Ownership as TutorialDialog.

#include "Tutorial/TutorialDialog.h"

class TutorialDialogBoss : public TutorialDialog {
public:
    static constexpr int kFaceTag = 10;

    static TutorialDialogBoss* create();

    void setupWithTutorialDesc(engine::VariantMap page) override;
    void stopTutorialPage() override;
};
