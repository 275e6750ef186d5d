/*
 * Implements the deferred half of reference counting: autorelease() lists the object in a
 * process-wide pool without changing its count, and drain() later calls release() once for each
 * time it was added.
 */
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
    // The buffers swap roles each frame, so a frame's pooling allocates
    // nothing once they are grown.
    std::vector<Ref*> objects = std::move(_spare);
    objects.clear();
    objects.swap(_objects);
    // A destructor run from here may pool more objects; they go into _objects, not the vector
    // being walked, so the loop stays valid.
    for (Ref* object : objects) object->release();
    objects.clear();
    if (objects.capacity() > _spare.capacity()) _spare = std::move(objects);
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
