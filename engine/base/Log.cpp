/*
 * Turns printf-style calls into tagged lines and hands them to one sink shared by the whole
 * process. logPrint() first asks logKept(), which reads atomics without a lock, and formats the
 * text only if the line would be kept; logWrite() then takes the sink mutex and either calls the
 * installed sink or writes to stderr when the threshold allows. LogCapture puts its own sink in
 * that slot and later puts the former one back, so nested captures must be destroyed in reverse
 * order of creation.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// A function-local static is built on the first call, so logging works even from the constructor
// of a global in another source file.
std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& sinkSlot() {
    static LogSink sink;
    return sink;
}

// Only the first letter counts, in either case: "warning" gives Warn. Unset, empty or unknown text
// gives Info. thresholdSlot() calls this once, on first use, so a later change of the variable has
// no effect.
LogPriority thresholdFromEnvironment() {
    const char* level = std::getenv("GAME_LOG_LEVEL");
    if (!level || !*level) return LogPriority::Info;
    switch (*level) {
        case 'V':
        case 'v':
            return LogPriority::Verbose;
        case 'D':
        case 'd':
            return LogPriority::Debug;
        case 'I':
        case 'i':
            return LogPriority::Info;
        case 'W':
        case 'w':
            return LogPriority::Warn;
        case 'E':
        case 'e':
            return LogPriority::Error;
        case 'F':
        case 'f':
            return LogPriority::Fatal;
        default:
            return LogPriority::Info;
    }
}

// Mirrors whether sinkSlot() holds a sink, for the lock-free logKept().
std::atomic<bool>& sinkInstalled() {
    static std::atomic<bool> installed{false};
    return installed;
}

std::atomic<int>& thresholdSlot() {
    static std::atomic<int> threshold{static_cast<int>(thresholdFromEnvironment())};
    return threshold;
}

char priorityLetter(LogPriority priority) {
    switch (priority) {
        case LogPriority::Verbose:
            return 'V';
        case LogPriority::Debug:
            return 'D';
        case LogPriority::Info:
            return 'I';
        case LogPriority::Warn:
            return 'W';
        case LogPriority::Error:
            return 'E';
        case LogPriority::Fatal:
            return 'F';
    }
    return '?';
}

// Formats of plain text, %d, %s and %% only, written as printf would write
// them; false for any other format, with args untouched. Most of what the
// screens format (frame names, counts) is of this kind, one per cell.
bool formatPlain(const char* format, va_list args, std::string* out) {
    // The whole format is checked before anything is appended, so a false return leaves out
    // unchanged. "%5d" is refused at the 5, and a lone % at the end is refused at the terminator.
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p != 'd' && *p != 's' && *p != '%') return false;
    }
    va_list copy;
    va_copy(copy, args);
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            const char* run = p;
            while (p[1] != '\0' && p[1] != '%') ++p;
            // For "ab%d" p rests on the b, so the length is 1 - 0 + 1 = 2, and the loop's own ++p
            // then reaches the %.
            out->append(run, static_cast<std::size_t>(p - run + 1));
            continue;
        }
        ++p;
        if (*p == 'd') {
            char digits[16];
            const auto written = std::to_chars(digits, digits + sizeof digits, va_arg(copy, int));
            out->append(digits, written.ptr);
        } else if (*p == 's') {
            const char* text = va_arg(copy, const char*);
            out->append(text ? text : "(null)");
        } else {
            out->push_back('%');
        }
    }
    va_end(copy);
    return true;
}

std::string vformat(const char* format, va_list args) {
    std::string text;
    if (formatPlain(format, args, &text)) return text;
    // One pass when the result fits the buffer, a second to size it when not.
    char buffer[256];
    va_list copy;
    va_copy(copy, args);
    // This pass consumes the copy, because args must still be unread for the second one. The
    // returned length leaves out the terminator: 255 characters fit the buffer, 256 do not.
    int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length <= 0) return std::string();
    if (static_cast<std::size_t>(length) < sizeof buffer) return std::string(buffer, static_cast<std::size_t>(length));
    text.assign(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

}  // namespace

void logWrite(LogPriority priority, const std::string& tag, const std::string& text) {
    LogLine line{priority, tag, text};
    // The sink runs with this mutex held, so calls to it do not overlap; in return a sink must not
    // log or call setLogSink() itself, which would lock the same mutex again.
    std::lock_guard<std::mutex> lock(sinkMutex());
    if (sinkSlot()) {
        sinkSlot()(line);
    } else if (static_cast<int>(priority) >= thresholdSlot().load(std::memory_order_relaxed)) {
        std::fprintf(stderr, "%c/%s: %s\n", priorityLetter(priority), tag.c_str(), text.c_str());
    }
}

// The answer can be out of date by the time the line is written; logWrite() decides again under
// the lock.
bool logKept(LogPriority priority) {
    return sinkInstalled().load(std::memory_order_relaxed) ||
           static_cast<int>(priority) >= thresholdSlot().load(std::memory_order_relaxed);
}

void logPrint(LogPriority priority, const char* tag, const char* format, ...) {
    if (!logKept(priority)) return;
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    logWrite(priority, tag ? tag : "", text);
}

std::string formatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    return text;
}

void setDefaultSinkThreshold(LogPriority priority) {
    thresholdSlot().store(static_cast<int>(priority), std::memory_order_relaxed);
}

LogPriority defaultSinkThreshold() { return static_cast<LogPriority>(thresholdSlot().load(std::memory_order_relaxed)); }

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink previous = std::move(sinkSlot());
    sinkSlot() = std::move(sink);
    // Stored under the lock, so the flag ends up matching the slot when two threads swap sinks.
    sinkInstalled().store(static_cast<bool>(sinkSlot()), std::memory_order_relaxed);
    return previous;
}

LogCapture::LogCapture() {
    // Other threads may log before _previous is assigned; the sink touches only _mutex and _lines,
    // which are already built.
    _previous = setLogSink([this](const LogLine& line) {
        std::lock_guard<std::mutex> lock(_mutex);
        _lines.push_back(line);
    });
}

LogCapture::~LogCapture() { setLogSink(std::move(_previous)); }

std::vector<LogLine> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _lines;
}

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

// A line counts once, however often the fragment occurs in its text and tag.
std::size_t LogCapture::count(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::size_t n = 0;
    for (const LogLine& line : _lines)
        if (line.text.find(fragment) != std::string::npos || line.tag.find(fragment) != std::string::npos) ++n;
    return n;
}

std::string LogCapture::joined() const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::string all;
    for (const LogLine& line : _lines) {
        all += line.text;
        all += '\n';
    }
    return all;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _lines.clear();
}

}  // namespace engine
