#pragma once
// What the elite-attempt purchase tells the stage pop-up that opened it: the
// attempts now left. The pop-up outlives the dialog (the dialog closes
// before the pop-up can).

class EliteAttemptsView {
public:
    virtual ~EliteAttemptsView() = default;
    virtual void setupChanllengeTime(int attempts) = 0;
};
