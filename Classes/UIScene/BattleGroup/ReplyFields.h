#pragma once
// Reading the reply bodies of the preparation screens: a missing key or one
// of another kind reads as the fallback, and an "errno" goes to the fatal
// path once.

#include <string>

#include "engine/base/Variant.h"

namespace replies {

int intOf(const engine::VariantMap& body, const char* key, int fallback = 0);
float floatOf(const engine::VariantMap& body, const char* key, float fallback = 0.0f);
std::string textOf(const engine::VariantMap& body, const char* key);
engine::VariantList listOf(const engine::VariantMap& body, const char* key);
// True (and the fatal dialog raised with its number) when the body holds an
// "errno", whatever its value.
bool raiseFatalError(const engine::VariantMap& body);

}  // namespace replies
