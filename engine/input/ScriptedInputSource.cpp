/*
 * Turns script text into steps and plays them back as button and axis changes made under the
 * Script source. Parse only checks the text and returns steps. The caller queues them with Append,
 * or builds them with Wait, Press and the similar helpers, which add to the same list. Tick walks
 * that list from next_ and runs steps until a wait or an unmet condition ends the frame's work.
 * Command words are looked up in the handler maps at that moment, so a handler must be registered
 * before its step is reached.
 */
#include "engine/input/ScriptedInputSource.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Accepts a word only when all of it is the number: from_chars stops at the first character it
// cannot use, so "1.5x" leaves p short of end and is refused.
bool ParseFloat(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

bool ParseInt(const std::string& s, std::int64_t& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

}  // namespace

InputScriptParse ScriptedInputSource::Parse(std::string_view text, std::string_view origin) {
    InputScriptParse result;
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        const size_t eol = text.find('\n', pos);
        std::string_view line = text.substr(pos, eol == std::string_view::npos ? std::string_view::npos : eol - pos);
        // After the last line pos must go past text.size(), because a pos equal to the size still
        // passes the loop test and would read an empty line forever.
        pos = eol == std::string_view::npos ? text.size() + 1 : eol + 1;
        ++lineNo;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        // Splitting on whitespace also drops the carriage return of CRLF text. Blank and comment
        // lines give no words but have already been counted in lineNo.
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        // One bad line rejects the whole script: the steps read so far are cleared and ok stays
        // false, so half a script is not handed back.
        auto fail = [&](const std::string& what) {
            result.error = fmt::format("{}:{}: {}", origin, lineNo, what);
            result.steps.clear();
            return result;
        };
        InputScriptStep step;
        step.line = lineNo;
        const std::string& verb = w[0];
        if (verb == "wait") {
            if (w.size() != 2) return fail("wait takes one count of frames, or seconds like 1.5s");
            step.kind = InputScriptStep::Kind::Wait;
            // A lone "s" is too short to count as seconds, so it falls to the frame branch and is
            // refused there.
            if (w[1].size() > 1 && w[1].back() == 's') {
                float seconds = 0.f;
                if (!ParseFloat(w[1].substr(0, w[1].size() - 1), seconds) || seconds < 0.f) {
                    return fail("wait: \"" + w[1] + "\" is not a number of seconds");
                }
                // Seconds become whole frames here, at parse time. At a target rate of 60, "1.5s"
                // is stored as 90 frames, and a later change of rate does not alter the step.
                step.frames = static_cast<std::int64_t>(std::lround(seconds * static_cast<float>(Time::targetFrameRate())));
            } else if (!ParseInt(w[1], step.frames) || step.frames < 0) {
                return fail("wait: \"" + w[1] + "\" is not a number of frames");
            }
        } else if (verb == "press" || verb == "release" || verb == "tap") {
            if (w.size() != 2) return fail(verb + " takes one control name");
            step.kind = verb == "press" ? InputScriptStep::Kind::Press
                        : verb == "release" ? InputScriptStep::Kind::Release
                                            : InputScriptStep::Kind::Tap;
            step.name = w[1];
        } else if (verb == "axis") {
            if (w.size() != 3) return fail("axis takes a name and a value");
            step.kind = InputScriptStep::Kind::Axis;
            step.name = w[1];
            if (!ParseFloat(w[2], step.value) || step.value < -1.f || step.value > 1.f) {
                return fail("axis: \"" + w[2] + "\" is not a value from -1 to 1");
            }
        } else {
            // An unknown word is no parse error, because handlers belong to an instance and Parse
            // is static. A misspelt verb is reported only when Tick reaches it.
            step.kind = InputScriptStep::Kind::Command;
            step.name = verb;
            step.args.assign(w.begin() + 1, w.end());
        }
        result.steps.push_back(std::move(step));
    }
    result.ok = true;
    return result;
}

void ScriptedInputSource::Append(InputScriptStep step) { steps_.push_back(std::move(step)); }

void ScriptedInputSource::Append(const std::vector<InputScriptStep>& steps) {
    steps_.insert(steps_.end(), steps.begin(), steps.end());
}

void ScriptedInputSource::Wait(std::int64_t frames) {
    InputScriptStep s;
    s.kind = InputScriptStep::Kind::Wait;
    s.frames = frames;
    Append(std::move(s));
}

void ScriptedInputSource::Press(std::string_view button) {
    InputScriptStep s;
    s.kind = InputScriptStep::Kind::Press;
    s.name = std::string(button);
    Append(std::move(s));
}

void ScriptedInputSource::Release(std::string_view button) {
    InputScriptStep s;
    s.kind = InputScriptStep::Kind::Release;
    s.name = std::string(button);
    Append(std::move(s));
}

void ScriptedInputSource::Tap(std::string_view button) {
    InputScriptStep s;
    s.kind = InputScriptStep::Kind::Tap;
    s.name = std::string(button);
    Append(std::move(s));
}

void ScriptedInputSource::Axis(std::string_view axis, float value) {
    InputScriptStep s;
    s.kind = InputScriptStep::Kind::Axis;
    s.name = std::string(axis);
    s.value = value;
    Append(std::move(s));
}

void ScriptedInputSource::SetCommandHandler(std::string name, CommandHandler handler) {
    handlers_[std::move(name)] = std::move(handler);
}

// Tick searches this map first, so a condition hides a command handler registered under the same
// word.
void ScriptedInputSource::SetAwaitHandler(std::string name, AwaitHandler handler) {
    awaitHandlers_[std::move(name)] = std::move(handler);
}

void ScriptedInputSource::Tick() {
    // Taps from the previous Tick are let go before the wait check, so a wait that follows a tap
    // does not prolong the hold.
    for (InputId id : pendingReleases_) VirtualInput::SetButton(InputSource::Script, id, false);
    pendingReleases_.clear();
    // The Tick that uses up the last waited frame goes on to the next steps. If Tick 10 reads
    // "wait 3", Ticks 11 and 12 lower waitLeft_ to 2 and 1 and return, and Tick 13 reaches 0 and
    // continues.
    if (waitLeft_ > 0) {
        --waitLeft_;
        if (waitLeft_ > 0) return;
    }
    while (next_ < steps_.size()) {
        const InputScriptStep& s = steps_[next_++];
        switch (s.kind) {
            case InputScriptStep::Kind::Wait:
                if (s.frames > 0) {
                    waitLeft_ = s.frames;
                    return;
                }
                break;
            case InputScriptStep::Kind::Press: VirtualInput::SetButton(InputSource::Script, s.name, true); break;
            case InputScriptStep::Kind::Release: VirtualInput::SetButton(InputSource::Script, s.name, false); break;
            case InputScriptStep::Kind::Tap: {
                const InputId id = VirtualInput::Id(s.name);
                VirtualInput::SetButton(InputSource::Script, id, true);
                pendingReleases_.push_back(id);
                break;
            }
            case InputScriptStep::Kind::Axis: VirtualInput::SetAxis(InputSource::Script, s.name, s.value); break;
            case InputScriptStep::Kind::Command: {
                std::string err;
                if (auto condition = awaitHandlers_.find(s.name); condition != awaitHandlers_.end()) {
                    const AwaitState state = condition->second(s.args, awaited_, err);
                    if (state == AwaitState::NotYet) {
                        // Stepping next_ back makes the next Tick ask the same condition again and
                        // keeps nextLine() on it. The handler sees 0, 1, 2 and so on as its waited
                        // frames.
                        ++awaited_;
                        --next_;
                        return;
                    }
                    // Ready and Failed both leave the step, so the count must restart at 0 for the
                    // next condition.
                    awaited_ = 0;
                    if (state == AwaitState::Failed && err.empty()) err = "\"" + s.name + "\" did not hold";
                    if (!err.empty()) {
                        const std::string msg = fmt::format("input script line {}: {}", s.line, err);
                        // error_ keeps the first failure only; later ones go just to the log, and
                        // the script carries on.
                        if (error_.empty()) error_ = msg;
                        Log::Error(msg);
                    }
                    break;
                }
                auto it = handlers_.find(s.name);
                if (it == handlers_.end()) {
                    // A command fails by returning false or by filling err, even if it returns
                    // true; false without a text gets a general message.
                    err = "unknown command \"" + s.name + "\"";
                } else if (!it->second(s.args, err) && err.empty()) {
                    err = "command \"" + s.name + "\" failed";
                }
                if (!err.empty()) {
                    const std::string msg = fmt::format("input script line {}: {}", s.line, err);
                    if (error_.empty()) error_ = msg;
                    Log::Error(msg);
                }
                break;
            }
        }
    }
}

void ScriptedInputSource::Install(World& world) {
    // The system captures this, so the source must stay alive and at the same address for as long
    // as the world may run it.
    world.AddSystem(FramePhase::PlatformEvents, [this] { Tick(); });
}

}  // namespace engine
