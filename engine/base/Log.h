#pragma once
// The engine log: one process-wide sink, safe to call from any thread.
// Tests swap the sink with LogCapture to read what was written.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Android's priority numbers, so host and engine lines sort alike.
enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6, Fatal = 7 };

struct LogLine {
    LogPriority priority;
    std::string tag;
    std::string text;
};

using LogSink = std::function<void(const LogLine&)>;

void logWrite(LogPriority priority, const std::string& tag, const std::string& text);
void logPrint(LogPriority priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// True when a line of this priority would be written: a sink is installed
// (it takes every line) or the priority reaches the default sink's
// threshold. Lets a caller skip building a line that would be dropped.
bool logKept(LogPriority priority);

// Replaces the sink and returns the previous one. An empty sink restores the
// default, which writes "P/tag: text" to stderr for lines at or above the
// default sink's threshold.
LogSink setLogSink(LogSink sink);

// The default sink's threshold. Its initial value comes from GAME_LOG_LEVEL
// (one of V, D, I, W, E, F); without it Info and above are written, so the
// transport's verbose traces stay quiet unless asked for.
void setDefaultSinkThreshold(LogPriority priority);
LogPriority defaultSinkThreshold();

// Collects every line written while it lives; restores the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines() const;
    bool contains(const std::string& fragment) const;
    std::size_t count(const std::string& fragment) const;
    std::string joined() const;  // every text, one per line
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<LogLine> _lines;
    LogSink _previous;
};

}  // namespace engine

#define ENGINE_LOG(...) ::engine::logPrint(::engine::LogPriority::Debug, "engine", __VA_ARGS__)
#define ENGINE_WARN(...) ::engine::logPrint(::engine::LogPriority::Warn, "engine", __VA_ARGS__)
#define ENGINE_ERROR(...) ::engine::logPrint(::engine::LogPriority::Error, "engine", __VA_ARGS__)

// A failed assertion is logged at error priority and execution goes on.
#define ENGINE_ASSERT(cond)                                                                                          \
    do {                                                                                                             \
        if (!(cond))                                                                                                 \
            ::engine::logPrint(::engine::LogPriority::Error, "assert", "%s function:%s line:%d", __FILE__, __func__, \
                               __LINE__);                                                                            \
    } while (0)
