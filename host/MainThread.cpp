#include "host/MainThread.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace host {

void postToMainThread(std::function<void()> task) {
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(task));
}

}  // namespace host
