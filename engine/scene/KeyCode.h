#pragma once
// Key codes delivered to keyboard listeners. The host maps its keys onto
// these; only the back key matters to the game.

namespace engine {

enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_BACK = 6,
    KEY_MENU = 15,
    KEY_ENTER = 35,
};

}  // namespace engine
