#pragma once
// The rage cut-in ("Elm_rageEffect.uilx"): the bust of the fighter whose
// rage attack starts (child tag 0), run by the display's "play_effect".
//
// Ownership: built by the layout reader, a child of the display. Main
// thread only.

#include <string>

#include "engine/scene/Sprite.h"

class RageEffect : public engine::Sprite {
public:
    static constexpr int kBustTag = 0;

    static RageEffect* create();

    // The letter of a rarity in bust frame names: "A" for 0, "B" for 1 and
    // 2, "C" for 3 to 5, "D" for 6 to 9, "" otherwise.
    static std::string rarityLetter(int rarity);
    // "AnimalBust_%02d_%s.png".
    static std::string bustFrameName(int animalId, int rarity);

    void setupEffect();
    // Shows that fighter's bust (the frame must be loaded).
    void setupIconItem(int animalId, int rarity);

    engine::Sprite* getBust() const { return _bust; }

private:
    engine::Sprite* _bust = nullptr;
};
