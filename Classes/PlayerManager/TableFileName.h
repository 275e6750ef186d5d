#pragma once
// File names built from table text (description tables, sprite sheets,
// sounds). Only plain names are let through, so a table row cannot make the
// client open a file outside the data folders.

#include <string>

class TableFileName {
public:
    // Letters, digits, '_' and '-', with at most one '.' that is neither
    // first nor last. Empty names, '/', '\\' and ".." are refused.
    static bool isPlain(const std::string& name);
    // The name itself when plain; otherwise "" and a log line naming the
    // caller.
    static std::string checked(const std::string& name, const char* caller);
};
