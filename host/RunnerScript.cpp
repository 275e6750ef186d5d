#include "host/RunnerScript.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace host {

namespace {

std::string trim(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return std::string();
    std::size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

bool parseNumber(const std::string& text, long low, long high, int* out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < low || value > high) return false;
    *out = static_cast<int>(value);
    return true;
}

bool parseTags(const std::string& text, std::vector<int>* tags) {
    tags->clear();
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, '/')) {
        int tag;
        if (!parseNumber(part, -2147483647L - 1, 2147483647L, &tag)) return false;
        tags->push_back(tag);
    }
    return !tags->empty() && text.back() != '/';
}

bool parseLine(const std::string& line, ScriptCommand* command) {
    std::size_t space = line.find_first_of(" \t");
    std::string word = line.substr(0, space);
    std::string rest = space == std::string::npos ? std::string() : trim(line.substr(space));
    using Kind = ScriptCommand::Kind;
    if (word == "frames") {
        command->kind = Kind::Frames;
        return parseNumber(rest, 0, 100000000L, &command->frames);
    }
    if (word == "touch") {
        std::size_t gap = rest.find_first_of(" \t");
        std::string how = rest.substr(0, gap);
        std::string what = gap == std::string::npos ? std::string() : trim(rest.substr(gap));
        if (what.empty()) return false;
        if (how == "name") {
            command->kind = Kind::TouchName;
            command->name = what;
            return true;
        }
        if (how == "tags") {
            command->kind = Kind::TouchTags;
            return parseTags(what, &command->tags);
        }
        return false;
    }
    if (word == "call") {
        std::stringstream words(rest);
        if (!(words >> command->name)) return false;
        command->kind = Kind::Call;
        command->tags.clear();
        std::string argument;
        while (words >> argument) {
            int value;
            if (!parseNumber(argument, -2147483647L - 1, 2147483647L, &value)) return false;
            command->tags.push_back(value);
        }
        return true;
    }
    if (word == "wait") {
        std::stringstream words(rest);
        std::string how, limit, extra;
        if (!(words >> how >> command->name) || how != "name") return false;
        command->kind = Kind::WaitName;
        command->frames = ScriptCommand::kDefaultWaitFrames;
        if (words >> limit && !parseNumber(limit, 1, 100000000L, &command->frames)) return false;
        return !(words >> extra);
    }
    if (word == "type") {
        // The text is everything after one blank, kept as written.
        command->kind = Kind::Type;
        command->text = space == std::string::npos ? std::string() : line.substr(space + 1);
        return !command->text.empty();
    }
    if (!rest.empty()) return false;
    if (word == "back")
        command->kind = Kind::Back;
    else if (word == "delete")
        command->kind = Kind::Delete;
    else if (word == "return")
        command->kind = Kind::Return;
    else if (word == "background")
        command->kind = Kind::Background;
    else if (word == "foreground")
        command->kind = Kind::Foreground;
    else if (word == "stop")
        command->kind = Kind::Stop;
    else
        return false;
    return true;
}

}  // namespace

RunnerScript RunnerScript::parse(const std::string& text, int* errors) {
    RunnerScript script;
    int bad = 0;
    std::stringstream stream(text);
    std::string raw;
    int number = 0;
    while (std::getline(stream, raw)) {
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string line = raw;
        std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        line = line.substr(first);
        ScriptCommand command;
        command.line = number;
        if (parseLine(line, &command)) {
            script._commands.push_back(std::move(command));
        } else {
            ++bad;
            engine::logPrint(engine::LogPriority::Warn, "runner", "script line %d not understood, skipped", number);
        }
    }
    if (errors) *errors = bad;
    return script;
}

bool RunnerScript::load(const std::string& path, RunnerScript* out, int* errors) {
    *out = RunnerScript();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::logPrint(engine::LogPriority::Error, "runner", "script %s cannot be opened", path.c_str());
        return false;
    }
    std::string text(kMaxFileSize + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > kMaxFileSize) {
        engine::logPrint(engine::LogPriority::Error, "runner", "script %s is larger than %zu bytes", path.c_str(),
                         kMaxFileSize);
        return false;
    }
    *out = parse(text, errors);
    return true;
}

}  // namespace host
