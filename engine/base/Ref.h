#pragma once
// Reference counting. A new object holds one reference owned by its creator;
// autorelease() hands that reference to the release pool, which the director
// drains once at the end of every frame. Main thread only.

#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Inline: every RefPtr and RefVector of a frame goes through these.
    void retain() {
        if (_referenceCount == 0) deadObjectUsed("retain");
        ++_referenceCount;
    }
    // Destroys the object when the last reference goes.
    void release() {
        if (_referenceCount == 0) {
            deadObjectUsed("release");
            return;
        }
        if (--_referenceCount == 0) delete this;
    }
    // Gives one reference to the current release pool; returns this.
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;

private:
    // Logs the assertion that a released object was used again.
    static void deadObjectUsed(const char* operation);

    unsigned _referenceCount = 1;
};

class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void addObject(Ref* object);
    // Releases every pooled reference. Objects pooled while draining wait for
    // the next drain.
    void drain();
    std::size_t size() const { return _objects.size(); }
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> _objects;
    // The drained buffer, kept for the next drain.
    std::vector<Ref*> _spare;
};

// The uniform create rule: value-initialise, init, autorelease; when init
// fails the object is destroyed and null returned.
template <class T, class... Args>
T* createAndInit(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// A holder that keeps one reference for as long as it lives.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object) {
        if (_object) _object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ~RefPtr() { reset(); }
    RefPtr& operator=(const RefPtr& other) {
        RefPtr(other).swap(*this);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        RefPtr(std::move(other)).swap(*this);
        return *this;
    }
    RefPtr& operator=(T* object) {
        RefPtr(object).swap(*this);
        return *this;
    }
    void reset() {
        if (_object) std::exchange(_object, nullptr)->release();
    }
    void swap(RefPtr& other) noexcept { std::swap(_object, other._object); }
    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }

private:
    T* _object = nullptr;
};

// A vector that retains what it holds: append retains, erase releases.
template <class T>
class RefVector {
public:
    RefVector() = default;
    RefVector(const RefVector& other) : _items(other._items) {
        for (T* item : _items) item->retain();
    }
    RefVector& operator=(const RefVector& other) {
        RefVector copy(other);
        std::swap(_items, copy._items);
        return *this;
    }
    ~RefVector() { clear(); }

    void pushBack(T* item) {
        if (!item) return;
        item->retain();
        _items.push_back(item);
    }
    void reserve(std::size_t capacity) { _items.reserve(capacity); }
    void insert(std::size_t index, T* item) {
        if (!item) return;
        item->retain();
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index < _items.size() ? index : _items.size()),
                      item);
    }
    // Removes the first occurrence; returns whether it was there.
    bool eraseObject(T* item) {
        for (auto it = _items.begin(); it != _items.end(); ++it) {
            if (*it == item) {
                _items.erase(it);
                item->release();
                return true;
            }
        }
        return false;
    }
    void erase(std::size_t index) {
        if (index >= _items.size()) return;
        T* item = _items[index];
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
        item->release();
    }
    void clear() {
        std::vector<T*> items;
        items.swap(_items);
        for (T* item : items) item->release();
    }
    bool contains(const T* item) const {
        for (T* held : _items)
            if (held == item) return true;
        return false;
    }
    long indexOf(const T* item) const {
        for (std::size_t i = 0; i < _items.size(); ++i)
            if (_items[i] == item) return static_cast<long>(i);
        return -1;
    }
    T* at(std::size_t index) const { return index < _items.size() ? _items[index] : nullptr; }
    T* back() const { return _items.empty() ? nullptr : _items.back(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    typename std::vector<T*>::const_iterator begin() const { return _items.begin(); }
    typename std::vector<T*>::const_iterator end() const { return _items.end(); }
    // A plain copy for iteration that must survive changes to this vector.
    std::vector<T*> snapshot() const { return _items; }
    // Calls visit on each item the vector holds now, as a loop over
    // snapshot() would, without allocating for a short vector (the scene
    // tree walks every node's children on each enter and exit).
    template <class Visit>
    void forEachOfSnapshot(Visit&& visit) const {
        constexpr std::size_t kInline = 16;
        const std::size_t count = _items.size();
        if (count > kInline) {
            for (T* item : snapshot()) visit(item);
            return;
        }
        T* items[kInline];
        std::copy(_items.begin(), _items.end(), items);
        for (std::size_t i = 0; i < count; ++i) visit(items[i]);
    }

private:
    std::vector<T*> _items;
};

}  // namespace engine
