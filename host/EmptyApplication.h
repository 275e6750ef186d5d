#pragma once
// The application the runner makes until the game registers its own: it
// keeps the host's view (or makes one), sets the frame interval and runs an
// empty scene.

#include "engine/app/Application.h"

namespace host {

class EmptyApplication : public engine::Application {
public:
    bool applicationLaunched() override;
    void applicationEnteredBackground() override;
    void applicationEnteringForeground() override;
};

}  // namespace host
