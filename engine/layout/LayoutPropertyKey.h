#pragma once
// The name of a setting a loader reads. A key made with numbered() gets a
// number shared by every key of that name, and a plan's nodes index their
// settings by those numbers once, so a loader's read is a bit test instead
// of a search by name. A key made from a plain name (the implicit
// conversion) is searched by name. Numbered keys are meant to be static:
//
//   static const LayoutPropertyKey kTag = LayoutPropertyKey::numbered("tag");
//
// Numbering is main thread only (or during static initialisation).

#include <cstddef>
#include <string>
#include <utility>

namespace engine {

class LayoutPropertyKey {
public:
    static constexpr std::size_t kUnnumbered = ~std::size_t{0};

    // Searched by name.
    LayoutPropertyKey(const char* name) : _name(name) {}
    LayoutPropertyKey(std::string name) : _name(std::move(name)) {}

    // Numbered: the number of that name, given it now if it has none.
    static LayoutPropertyKey numbered(const char* name);
    // The number of a name, or kUnnumbered when no numbered key has it.
    static std::size_t numberOf(const std::string& name);
    // Names numbered so far: a name numbered later gets a number at least this.
    static std::size_t numberedCount();

    const std::string& name() const { return _name; }
    std::size_t number() const { return _number; }

private:
    std::string _name;
    std::size_t _number = kUnnumbered;
};

}  // namespace engine
