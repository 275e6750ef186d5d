#pragma once
// Scripted input for the headless runner, one command a line:
//   frames N            run N frames before the next command
//   touch name NAME     touch (down, one frame, up) the centre of the first
//                       node named NAME under the running scene
//   touch tags 10/3/5   the same for the node reached by child tags; a
//                       missing node, or one hidden (itself or a parent),
//                       is logged and not touched
//   back                press and release the back key
//   type TEXT           type the rest of the line into the open keyboard
//   delete              the keyboard's delete key
//   return              the keyboard's return key
//   background          the host activity goes to the background
//   foreground          and comes back
//   call NAME [N ...]   ask the application's call handler for NAME with
//                       integer arguments (the game: a hub opener by name,
//                       or "summary" for the player's summary line);
//                       asked again each frame until it answers, at most
//                       6000 frames
//   wait name NAME [N]  run frames until a visible node named NAME is under
//                       the running scene, at most N frames (600)
//   stop                end the run
// Blank lines and lines starting with '#' are ignored. A line that does not
// parse is logged with its number and skipped.

#include <string>
#include <vector>

namespace host {

struct ScriptCommand {
    enum class Kind {
        Frames,
        TouchName,
        TouchTags,
        Back,
        Type,
        Delete,
        Return,
        Background,
        Foreground,
        Stop,
        Call,
        WaitName,
    };
    static constexpr int kDefaultWaitFrames = 600;
    static constexpr int kCallWaitFrames = 6000;
    Kind kind = Kind::Frames;
    int frames = 0;         // Frames; WaitName's limit
    std::string name;       // TouchName, Call, WaitName
    std::vector<int> tags;  // TouchTags; Call's arguments
    std::string text;       // Type
    int line = 0;
};

class RunnerScript {
public:
    static constexpr std::size_t kMaxFileSize = 1024u * 1024u;

    // Every line that parses; the count of skipped lines in *errors.
    static RunnerScript parse(const std::string& text, int* errors = nullptr);
    // False when the file is missing, unreadable or over the size limit.
    static bool load(const std::string& path, RunnerScript* out, int* errors = nullptr);

    const std::vector<ScriptCommand>& commands() const { return _commands; }
    bool empty() const { return _commands.empty(); }

private:
    std::vector<ScriptCommand> _commands;
};

}  // namespace host
