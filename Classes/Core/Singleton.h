#pragma once
// A lazily created process-wide instance. The instance is made by the first
// caller that needs it and is never destroyed, so references to it stay valid
// until the process ends. Main thread only: the first use is not locked.
//
// A class derives from Singleton<Itself>; a private constructor needs
// `friend class Singleton<Itself>;`.

template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (_instance == nullptr) _instance = new T();
        return _instance;
    }

    // Null until the first getInstance; callers may test it directly.
    static inline T* _instance = nullptr;

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};
