#pragma once
// The base of the five feature introductions: the last tap reports the
// feature as seen (2016 {"tutorialsteptype"}), polls for the reply every
// 0.1 s and, on success, writes the feature's new step and removes the page
// without touching the branches or playing the end event.
//
// Ownership as TutorialDialog. Main thread only.

#include "Tutorial/TutorialDialog.h"

class PlayerManager;

class TutorialFeatureDialog : public TutorialDialog {
public:
    static constexpr float kPollInterval = 0.1f;
    static constexpr const char* kPollKey = "TutorialFeatureDialog.checkMessage";

    void stopTutorialPage() override;
    virtual void checkMessage(float dt);

    int getStepType() const { return _stepType; }

protected:
    using StepSetter = void (PlayerManager::*)(int);
    TutorialFeatureDialog(int stepType, StepSetter setter) : _stepType(stepType), _setter(setter) {}

private:
    int _stepType;
    StepSetter _setter;
};
