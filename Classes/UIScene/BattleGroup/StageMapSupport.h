#pragma once
// What the normal and elite stage maps share: the star bar under a cleared
// stage and a stage button's place on the map.

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace stagemap {

// A sprite of "level_star_%d.png" with at least one star; never null.
engine::Sprite* starBar(int stars);
// Adds the bar to the stage button at (button width / 2, -5).
void addStarBar(engine::Node* button, engine::Sprite* bar);
// The x of the button tagged stage in the menu; 0 without one.
float stagePositionX(engine::Node* menu, int stage);

}  // namespace stagemap
