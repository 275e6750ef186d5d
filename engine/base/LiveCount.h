#pragma once
// Counts the living objects of a class: a class holds a LiveCount<Itself>
// member, and leak checks read LiveCount<Itself>::count() once the owner of
// those objects is gone. Single-threaded like the scene graph it serves.

namespace engine {

template <class T>
class LiveCount {
public:
    LiveCount() { ++s_count; }
    LiveCount(const LiveCount&) { ++s_count; }
    LiveCount& operator=(const LiveCount&) { return *this; }
    ~LiveCount() { --s_count; }

    static int count() { return s_count; }

private:
    static inline int s_count = 0;
};

}  // namespace engine
