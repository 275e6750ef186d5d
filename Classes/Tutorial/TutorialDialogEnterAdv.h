#pragma once
// The page that starts the tutorial battle: at set-up it prepares the
// adventure record for the tutorial level (world 0, stage 0, stage type
// tutorial, the tutorial's group and fixed friend), asks the server to enter
// it (5002 type 4) and polls every frame; the reply's loot and energy go to
// the records, then the end event plays, the page closes and the start event
// (0: the battle) plays last. It shows no text and ignores taps.
//
// Ownership as TutorialDialog. Main thread only.

#include "Tutorial/TutorialDialog.h"

class TutorialDialogEnterAdv : public TutorialDialog {
public:
    static constexpr int kTutorialFriendID = -100;
    static constexpr int kTutorialStageType = 4;

    static TutorialDialogEnterAdv* create();

    void setupWithTutorialDesc(engine::VariantMap page) override;
    void update(float dt) override;
    void playStartEvent() override {}
    void showCurrentText() override {}

    int getTutorialLevelID() const { return _tutorialLevelID; }

private:
    int _tutorialLevelID = 0;
};
