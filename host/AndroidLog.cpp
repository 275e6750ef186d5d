#include "host/AndroidLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace host {

namespace {

engine::LogPriority toPriority(int priority) {
    if (priority < static_cast<int>(engine::LogPriority::Verbose) ||
        priority > static_cast<int>(engine::LogPriority::Fatal))
        return engine::LogPriority::Info;
    return static_cast<engine::LogPriority>(priority);
}

}  // namespace

void androidLogWrite(int priority, const char* tag, const char* text) {
    engine::logWrite(toPriority(priority), tag ? tag : "", text ? text : "");
}

void androidLogPrint(int priority, const char* tag, const char* format, ...) {
    if (!format) {
        androidLogWrite(priority, tag, "");
        return;
    }
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);
    androidLogWrite(priority, tag, text.c_str());
}

}  // namespace host
