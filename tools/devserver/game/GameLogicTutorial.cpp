// The tutorial's side of the local game server: the pages' checkpoints are
// taken and kept, and never answered.

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {
enum : uint32_t { kTutorialPoint = 5024 };
}  // namespace

void GameLogic::installTutorialHandlers() {
    _server.on(kTutorialPoint, [this](const nlohmann::json& request, DevSession&) {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = request.is_object() ? request.find("point") : request.end();
        _tutorialPoints.push_back(request.is_object() && it != request.end() && it->is_number_integer() ? it->get<int>()
                                                                                                        : -1);
        DevReply reply;
        reply.answer = false;
        return reply;
    });
}

std::vector<int> GameLogic::tutorialPoints() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _tutorialPoints;
}

}  // namespace devserver
