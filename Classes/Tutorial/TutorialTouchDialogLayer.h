#pragma once
// A click guide that also shows text: the first text page of "DialogText"
// on the labels with tags 10 to 13 and of "DialogBigText" on 20 to 23; the
// labels without a line are hidden.
//
// Children: 10-13 and 20-23 LocalizedBitmapFontLabel.
//
// Ownership as TutorialLayer. Main thread only.

#include "Tutorial/TutorialTouchLayer.h"

class TutorialTouchDialogLayer : public TutorialTouchLayer {
public:
    static constexpr int kTextFirstTag = 10;
    static constexpr int kBigTextFirstTag = 20;
    static constexpr int kLinesPerPage = 4;

    static TutorialTouchDialogLayer* create();

    void setupWithTutorialDesc(engine::VariantMap page) override;

private:
    void showLines(const engine::VariantMap& page, const char* key, int firstTag);
};
