#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/VirtualInput.h"

namespace engine {

class World;

/// One step of an input script.
struct InputScriptStep {
    enum class Kind : std::uint8_t { Wait, Press, Release, Tap, Axis, Command };
    Kind kind = Kind::Wait;
    std::string name;               // control name, or the command word
    float value = 0.f;              // axis value
    std::int64_t frames = 0;        // wait length
    std::vector<std::string> args;  // command arguments
    int line = 0;                   // source line, for messages
};

/// Result of reading a script.
struct InputScriptParse {
    bool ok = false;
    std::vector<InputScriptStep> steps;
    std::string error;  // "FILE:LINE: what was wrong"
};

/// Plays virtual-input presses, releases, taps, axis values and waits, frame by frame: tests,
/// bots and the --script option drive the game through the same controls a player uses.
///
/// Script text, one step per line ('#' starts a comment):
///   wait N            N frames (or "wait 1.5s" for seconds of the fixed step)
///   press NAME        hold a button          release NAME   let it go
///   tap NAME          press now, release next frame
///   axis NAME VALUE   set an axis (-1..1)
///   WORD ARGS...      any other word is a command handled by a registered handler (e.g. click),
///                     or a condition: the script stays on it, frame after frame, until it holds
class ScriptedInputSource {
public:
    using CommandHandler = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    /// What a condition reports in a frame it is asked.
    enum class AwaitState : std::uint8_t { Ready, NotYet, Failed };
    /// framesWaited: the frames the step has already waited (0 when first asked).
    using AwaitHandler =
        std::function<AwaitState(const std::vector<std::string>& args, std::int64_t framesWaited, std::string& error)>;

    /// Parses script text; `origin` names the file in messages.
    static InputScriptParse Parse(std::string_view text, std::string_view origin);

    void Append(InputScriptStep step);
    void Append(const std::vector<InputScriptStep>& steps);
    void Wait(std::int64_t frames);
    void Press(std::string_view button);
    void Release(std::string_view button);
    void Tap(std::string_view button);
    void Axis(std::string_view axis, float value);

    /// Registers the handler of a script command word (e.g. "click" for UI paths).
    void SetCommandHandler(std::string name, CommandHandler handler);
    /// Registers a condition word: its step is asked once a frame; NotYet keeps the script there
    /// (the steps after it wait), Ready moves on in the same frame, Failed reports the error as a
    /// failed command does and moves on.
    void SetAwaitHandler(std::string name, AwaitHandler handler);
    /// Runs the steps that are due this frame; call once per frame before the input latch.
    void Tick();
    /// Hooks Tick into the world's platform-event phase.
    void Install(World& world);
    /// No steps left.
    bool finished() const { return next_ >= steps_.size() && pendingReleases_.empty(); }
    /// The source line of the step that runs next (the one waited on), or 0 when none is left.
    int nextLine() const { return next_ < steps_.size() ? steps_[next_].line : 0; }
    /// The first failure of a command, if any.
    const std::string& error() const { return error_; }

private:
    std::vector<InputScriptStep> steps_;
    size_t next_ = 0;
    std::int64_t waitLeft_ = 0;
    std::vector<InputId> pendingReleases_;
    std::map<std::string, CommandHandler, std::less<>> handlers_;
    std::map<std::string, AwaitHandler, std::less<>> awaitHandlers_;
    std::int64_t awaited_ = 0;  // frames the current condition has waited
    std::string error_;
};

}  // namespace engine
