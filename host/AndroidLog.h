#pragma once
// The stand-in for Android's native log: a priority number, a tag and a
// text, written to the engine log. Priorities use Android's numbers (2
// verbose to 7 fatal); numbers outside that range are written as info.

#include "engine/base/Log.h"

namespace host {

void androidLogWrite(int priority, const char* tag, const char* text);
void androidLogPrint(int priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));

}  // namespace host
