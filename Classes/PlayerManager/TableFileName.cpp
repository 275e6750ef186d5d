/*
 * Decides whether a name is a plain file name and turns a refused one into an empty string, with a
 * warning naming the caller.
 */
#include "PlayerManager/TableFileName.h"

#include "engine/base/Log.h"

bool TableFileName::isPlain(const std::string& name) {
    if (name.empty()) return false;
    int dots = 0;
    for (char c : name) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (letterOrDigit || c == '_' || c == '-') continue;
        if (c != '.') return false;
        ++dots;
    }
    if (dots > 1) return false;
    // "a.b" passes; ".b", "b." and "a..b" do not.
    return name.front() != '.' && name.back() != '.';
}

std::string TableFileName::checked(const std::string& name, const char* caller) {
    if (isPlain(name)) return name;
    ENGINE_WARN("%s: refused file name \"%s\"", caller, name.c_str());
    return std::string();
}
