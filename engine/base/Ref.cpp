#include "engine/base/Ref.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::deadObjectUsed(const char* operation) {
    logPrint(LogPriority::Error, "assert", "%s function:%s: the object has no reference left", __FILE__, operation);
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::addObject(Ref* object) {
    if (object) _objects.push_back(object);
}

void AutoreleasePool::drain() {
    std::vector<Ref*> objects;
    objects.swap(_objects);
    for (Ref* object : objects) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
