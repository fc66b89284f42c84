/*
 * Turns the JSON text of one sound file into SoundDef values, checking names, ranges and lengths
 * on the way. Shared instruments are read first, and each sound then works on its own copy of
 * them. Notes come from a sound's own layers, from a list in seconds or from text patterns laid
 * out by an arrangement, and all three end up as NoteEvents in frames. Instruments have to be
 * complete before notes or patterns are read, because those look up instrument indices and hit
 * pitches at once. A problem is thrown as a FieldError and caught in ReadText, which drops the
 * sound concerned and goes on with the next.
 */
#include "game/content/sound/SoundDefReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/files/DataDirectory.h"
#include "engine/resources/JsonReader.h"

namespace content::sound {
namespace {

using nlohmann::json;

constexpr float kMaxSeconds = 120.f;         // longest time any field may give
constexpr float kMaxFrequency = 20000.f;     // Hz
constexpr float kHitVelocity = 0.75f;        // "x" in a pattern
constexpr float kAccentVelocity = 1.f;       // "X"
// Bounds the steps of one pattern line; an arrangement may chain patterns to a greater length.
constexpr int kMaxPatternSteps = 1024;
constexpr std::size_t kMaxChordNotes = 8;

// A problem at a field path; the file is added by ReadText.
using FieldError = engine::JsonFieldError;

std::string Kind(const json& j) { return engine::JsonKind(j); }

// The fields of one JSON object, read strictly by the engine's record reader: each read names its
// field path in errors, and Done() rejects any field that nothing read.
class Fields : public engine::JsonReader {
public:
    Fields(const json& j, std::string path) : engine::JsonReader(j, std::move(path)) { ExpectObject(); }

    // For values that are not named fields, such as array elements: a temporary reader gives them
    // the same range check and path in errors as a field gets.
    static float CheckNumber(const json& v, const std::string& path, float min, float max) {
        return engine::JsonReader(v, path).AsFloat(min, max);
    }
    static std::string CheckString(const json& v, const std::string& path) {
        return engine::JsonReader(v, path).AsString();
    }
};

// Hands back the reference it was given, so a caller can check and bind in one expression. The
// result lives only as long as the document it points into.
const json& ArrayAt(const json& v, const std::string& path) {
    if (!v.is_array()) throw FieldError(path, "expected an array, found " + Kind(v));
    return v;
}

// Indices count from 0: the third sound is "sounds[2]".
std::string Indexed(const std::string& path, std::size_t i) { return fmt::format("{}[{}]", path, i); }

// Formant frequencies (F1, F2, F3 in Hz) of the vowels the announcer can say, from averages of
// adult voices.
const std::map<std::string, std::array<float, 3>, std::less<>>& Vowels() {
    // Built on the first call and shared from then on. Adding a vowel here is enough, since
    // ReadVowels makes its list of known names from this map.
    static const std::map<std::string, std::array<float, 3>, std::less<>> vowels = {
        {"i", {270.f, 2290.f, 3010.f}},   // "ee" of "ready"
        {"ih", {390.f, 1990.f, 2550.f}},  // "i" of "fit"
        {"e", {440.f, 2050.f, 2650.f}},   // "ay" of "okay" as it starts
        {"eh", {530.f, 1840.f, 2480.f}},  // "e" of "ready"
        {"ae", {660.f, 1720.f, 2410.f}},  // "a" of "hat"
        {"a", {750.f, 1150.f, 2450.f}},   // "a" of "father", "fight" as it starts
        {"aw", {570.f, 840.f, 2410.f}},   // "aw" of "saw"
        {"oh", {470.f, 850.f, 2400.f}},   // "o" of "go"
        {"u", {300.f, 870.f, 2240.f}},    // "oo" of "you"
        {"uh", {640.f, 1190.f, 2390.f}},  // "u" of "up"
        {"er", {490.f, 1350.f, 1690.f}},  // "er" of "her"
        {"r", {340.f, 1150.f, 1500.f}},   // the "r" of "ready"
        {"m", {250.f, 1000.f, 2200.f}},   // a hummed, closed mouth
    };
    return vowels;
}

// The result comes from the table or the read fails, so the Sine default in LayerDef does not
// stand in for an unknown name. The error text lists the names by hand and has to grow with the
// table.
Waveform ReadWave(Fields& f) {
    static const std::map<std::string, Waveform, std::less<>> waves = {
        {"sine", Waveform::Sine},   {"triangle", Waveform::Triangle}, {"saw", Waveform::Saw},   {"square", Waveform::Square},
        {"pulse", Waveform::Pulse}, {"noise", Waveform::Noise},       {"voice", Waveform::Voice}};
    const std::string name = f.String("wave");
    const auto it = waves.find(name);
    if (it == waves.end()) {
        throw FieldError(f.Path("wave"), "\"" + name + "\" is not one of sine, triangle, saw, square, pulse, noise, voice");
    }
    return it->second;
}

// The defaults of the struct serve as the fallbacks, so SoundDef.h stays the one place where they
// are set.
EnvelopeDef ReadEnvelope(const json& j, const std::string& path) {
    Fields f(j, path);
    EnvelopeDef e;
    e.attack = f.Number("attack", e.attack, 0.f, kMaxSeconds);
    e.hold = f.Number("hold", e.hold, 0.f, kMaxSeconds);
    e.decay = f.Number("decay", e.decay, 0.f, kMaxSeconds);
    e.sustain = f.Number("sustain", e.sustain, 0.f, 1.f);
    e.release = f.Number("release", e.release, 0.f, kMaxSeconds);
    // The exponent is kept above 0, where a power curve would go flat and no longer fall.
    e.curve = f.Number("curve", e.curve, 0.1f, 10.f);
    f.Done();
    return e;
}

// There is no "none" here: a layer without a filter leaves out the whole object and keeps
// FilterType::None.
FilterDef ReadFilter(const json& j, const std::string& path) {
    Fields f(j, path);
    FilterDef filter;
    const std::string type = f.String("type");
    if (type == "lowpass") {
        filter.type = FilterType::Lowpass;
    } else if (type == "highpass") {
        filter.type = FilterType::Highpass;
    } else if (type == "bandpass") {
        filter.type = FilterType::Bandpass;
    } else {
        throw FieldError(f.Path("type"), "\"" + type + "\" is not one of lowpass, highpass, bandpass");
    }
    filter.cutoff = f.RequiredNumber("cutoff", 10.f, kMaxFrequency);
    // Falls back to the cutoff just read, not to the struct's 1000 Hz, so a filter that gives only
    // a cutoff of 500 stays at 500. The cutoff must therefore be read first.
    filter.cutoffEnd = f.Number("cutoffEnd", filter.cutoff, 10.f, kMaxFrequency);
    filter.time = f.Number("time", 0.f, 0.f, kMaxSeconds);
    filter.resonance = f.Number("resonance", filter.resonance, 0.1f, 30.f);
    filter.curve = f.Number("curve", filter.curve, 0.1f, 10.f);
    f.Done();
    return filter;
}

// Each key takes its formants from a vowel name or from three explicit frequencies.
std::vector<VowelKey> ReadVowels(const json& j, const std::string& path) {
    std::vector<VowelKey> keys;
    ArrayAt(j, path);
    if (j.empty()) throw FieldError(path, "a voice needs at least one vowel");
    for (std::size_t i = 0; i < j.size(); ++i) {
        Fields f(j[i], Indexed(path, i));
        VowelKey key;
        key.time = f.RequiredNumber("at", 0.f, kMaxSeconds);
        // Equal times pass; only a step back in time is refused.
        if (!keys.empty() && key.time < keys.back().time) throw FieldError(f.Path("at"), "vowels must be in time order");
        if (const auto vowel = f.OptionalString("vowel")) {
            const auto it = Vowels().find(*vowel);
            if (it == Vowels().end()) {
                std::string known;
                for (const auto& [name, formants] : Vowels()) known += (known.empty() ? "" : ", ") + name;
                throw FieldError(f.Path("vowel"), "\"" + *vowel + "\" is not one of " + known);
            }
            key.formants = it->second;
        } else if (const json* formants = f.Find("formants")) {
            const std::string fp = f.Path("formants");
            if (!formants->is_array() || formants->size() != 3) throw FieldError(fp, "expected three frequencies");
            for (int k = 0; k < 3; ++k) key.formants[k] = Fields::CheckNumber((*formants)[k], Indexed(fp, k), 50.f, 5000.f);
        } else {
            throw FieldError(f.Path("vowel"), "missing (or give \"formants\")");
        }
        // When a key gives both "vowel" and "formants", the branch above reads only the vowel, and
        // this call then rejects the leftover field.
        f.Done();
        keys.push_back(key);
    }
    return keys;
}

// Reads one layer, for an instrument or for a sound's own "layers". A nested object that is absent
// leaves the struct's defaults in place.
LayerDef ReadLayer(const json& j, const std::string& path) {
    Fields f(j, path);
    LayerDef layer;
    layer.wave = ReadWave(f);
    if (f.Has("frequency") && f.Has("note")) throw FieldError(f.Path("note"), "give \"frequency\" or \"note\", not both");
    // The fallback of 0 lies outside the accepted 1..20000 Hz, so 0 in the result means that no
    // frequency was written and the layer follows the played note.
    layer.frequency = f.Number("frequency", 0.f, 1.f, kMaxFrequency);
    // A note name is just another way to write a fixed frequency: "A4" stores 440, and the layer
    // no longer follows the played note.
    if (const auto note = f.OptionalString("note")) {
        const auto hz = SoundDefReader::NoteFrequency(*note);
        if (!hz) throw FieldError(f.Path("note"), "\"" + *note + "\" is not a note name like C4, F#2 or Bb5");
        layer.frequency = *hz;
    }
    layer.ratio = f.Number("ratio", layer.ratio, 0.01f, 64.f);
    // 2400 cents are two octaves either way.
    layer.detune = f.Number("detune", layer.detune, -2400.f, 2400.f);
    layer.gain = f.Number("gain", layer.gain, 0.f, 4.f);
    layer.start = f.Number("start", layer.start, 0.f, kMaxSeconds);
    // The fallback of -1 cannot be written in the data, where the minimum is 0. Leaving the field
    // out is how a layer gets the note's gate.
    layer.length = f.Number("length", layer.length, 0.f, kMaxSeconds);
    layer.pulseWidth = f.Number("pulseWidth", layer.pulseWidth, 0.05f, 0.95f);
    layer.drive = f.Number("drive", layer.drive, 0.f, 20.f);
    // The upper bound is the largest signed 32-bit value, so the cast cannot change the number.
    // Writing 0 is the same as leaving the seed out.
    layer.seed = static_cast<std::uint32_t>(f.Integer("seed", 0, 0, 2147483647));
    if (const json* e = f.Find("envelope")) layer.envelope = ReadEnvelope(*e, f.Path("envelope"));
    // Once the object is present, its amount and time must both be given; only the curve has a
    // default.
    if (const json* s = f.Find("sweep")) {
        Fields sf(*s, f.Path("sweep"));
        layer.sweep.semitones = sf.RequiredNumber("semitones", -96.f, 96.f);
        layer.sweep.time = sf.RequiredNumber("time", 0.f, kMaxSeconds);
        layer.sweep.curve = sf.Number("curve", layer.sweep.curve, 0.1f, 10.f);
        sf.Done();
    }
    if (const json* v = f.Find("vibrato")) {
        Fields vf(*v, f.Path("vibrato"));
        layer.vibrato.rate = vf.RequiredNumber("rate", 0.f, 50.f);
        layer.vibrato.depth = vf.RequiredNumber("depth", 0.f, 24.f);
        layer.vibrato.delay = vf.Number("delay", 0.f, 0.f, kMaxSeconds);
        vf.Done();
    }
    if (const json* filter = f.Find("filter")) layer.filter = ReadFilter(*filter, f.Path("filter"));
    if (const json* vowels = f.Find("vowels")) {
        // Vowels and the voice waveform go together both ways: vowels on another wave are refused
        // here, and a voice without them is refused below.
        if (layer.wave != Waveform::Voice) throw FieldError(f.Path("vowels"), "only a \"voice\" layer has vowels");
        layer.vowels = ReadVowels(*vowels, f.Path("vowels"));
    } else if (layer.wave == Waveform::Voice) {
        throw FieldError(f.Path("vowels"), "missing: a voice layer says vowels");
    }
    // Comes after every read, because a field not read by now counts as unknown. A new field must
    // be read above this line.
    f.Done();
    return layer;
}

std::vector<LayerDef> ReadLayers(const json& j, const std::string& path) {
    ArrayAt(j, path);
    if (j.empty()) throw FieldError(path, "needs at least one layer");
    std::vector<LayerDef> layers;
    for (std::size_t i = 0; i < j.size(); ++i) layers.push_back(ReadLayer(j[i], Indexed(path, i)));
    return layers;
}

// The name is the key of the JSON object that holds the instrument, not a field inside it.
// Patterns and notes refer to the instrument by this name.
InstrumentDef ReadInstrument(const std::string& name, const json& j, const std::string& path) {
    Fields f(j, path);
    InstrumentDef instrument;
    instrument.name = name;
    instrument.layers = ReadLayers(f.Required("layers"), f.Path("layers"));
    instrument.gain = f.Number("gain", instrument.gain, 0.f, 4.f);
    instrument.pan = f.Number("pan", instrument.pan, -1.f, 1.f);
    // Changes the pitch of "x" hits; without it the default of InstrumentDef stays.
    if (const auto hit = f.OptionalString("hit")) {
        const auto hz = SoundDefReader::NoteFrequency(*hit);
        if (!hz) throw FieldError(f.Path("hit"), "\"" + *hit + "\" is not a note name like C4, F#2 or Bb5");
        instrument.hitFrequency = *hz;
    }
    if (const json* e = f.Find("echo")) {
        Fields ef(*e, f.Path("echo"));
        // A delay of 0 means no echo, so an echo object has to give at least a millisecond.
        instrument.echo.delay = ef.RequiredNumber("delay", 0.001f, 4.f);
        // Held below 1 so that each repeat is quieter than the one before and the echo dies away.
        instrument.echo.feedback = ef.RequiredNumber("feedback", 0.f, 0.95f);
        instrument.echo.mix = ef.RequiredNumber("mix", 0.f, 1.f);
        ef.Done();
    }
    f.Done();
    return instrument;
}

// A note of a pattern, in steps from the pattern's start.
struct PatternNote {
    // Index into the instruments of the sound being read, which is why a pattern is read anew for
    // each sound.
    int instrument;
    int step;
    // Counts the starting step too: it begins at 1 and grows by one for each "-".
    int steps;
    std::vector<float> frequencies;  // one, or the notes of a chord
    bool hit;                        // fixed-pitch hit: not transposed
    float velocity;
};

// The length is common to all lines of the pattern. The notes of the lines lie one line after
// another, so they are not sorted by time.
struct Pattern {
    int steps = 0;
    std::vector<PatternNote> notes;
};

// The index stays right as long as instruments are only appended or replaced in place, as
// ReadSound does.
int InstrumentIndex(const std::vector<InstrumentDef>& instruments, const std::string& name, const std::string& path) {
    for (std::size_t i = 0; i < instruments.size(); ++i) {
        if (instruments[i].name == name) return static_cast<int>(i);
    }
    throw FieldError(path, "no instrument is called \"" + name + "\"");
}

// Splits at any run of white space, so lines can be padded to align their columns without adding
// steps.
std::vector<std::string> Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

// Each token is one step: "C4 - . x" gives a C4 at step 0 lasting 2 steps, a rest, and a hit at
// step 3 lasting 1 step. Lines sound together, each on its own instrument.
Pattern ReadPattern(const json& j, const std::string& path, const std::vector<InstrumentDef>& instruments) {
    Fields f(j, path);
    Pattern pattern;
    const std::string linesPath = f.Path("lines");
    const json& lines = ArrayAt(f.Required("lines"), linesPath);
    if (lines.empty()) throw FieldError(linesPath, "a pattern needs at least one line");
    for (std::size_t li = 0; li < lines.size(); ++li) {
        Fields line(lines[li], Indexed(linesPath, li));
        const int instrument = InstrumentIndex(instruments, line.String("instrument"), line.Path("instrument"));
        const float velocity = line.Number("velocity", 1.f, 0.f, 2.f);
        const std::string stepsPath = line.Path("steps");
        const std::vector<std::string> tokens = Tokens(line.String("steps"));
        line.Done();
        // Checked before the count is narrowed to int below.
        if (tokens.empty() || tokens.size() > static_cast<std::size_t>(kMaxPatternSteps)) {
            throw FieldError(stepsPath, fmt::format("expected 1..{} steps, found {}", kMaxPatternSteps, tokens.size()));
        }
        // The first line sets the length that the others must match; a line shorter than that has
        // to be filled with "." steps.
        if (li == 0) pattern.steps = static_cast<int>(tokens.size());
        if (static_cast<int>(tokens.size()) != pattern.steps) {
            throw FieldError(stepsPath, fmt::format("{} steps, but the pattern's first line has {}", tokens.size(), pattern.steps));
        }
        // Starts anew for each line. Otherwise a "-" at the start of a line would lengthen the
        // last note of the line before, which is what notes.back() holds at that point.
        bool holding = false;  // the last note of the line is still sounding
        for (std::size_t s = 0; s < tokens.size(); ++s) {
            const std::string& token = tokens[s];
            const std::string stepPath = fmt::format("{} (step {} \"{}\")", stepsPath, s + 1, token);
            if (token == ".") {
                // A rest ends the note, so a "-" straight after a "." is an error and does not
                // revive it.
                holding = false;
                continue;
            }
            if (token == "-") {
                if (!holding) throw FieldError(stepPath, "\"-\" holds a note, but no note is sounding");
                // The last note belongs to this line, because holding is set only when this line
                // adds one.
                ++pattern.notes.back().steps;
                continue;
            }
            holding = true;
            if (token == "x" || token == "X") {
                const float v = velocity * (token == "X" ? kAccentVelocity : kHitVelocity);
                // The pitch is copied from the instrument now, and the hit flag keeps ReadGrid
                // from transposing it.
                pattern.notes.push_back({instrument, static_cast<int>(s), 1, {instruments[instrument].hitFrequency}, true, v});
                continue;
            }
            PatternNote chord{instrument, static_cast<int>(s), 1, {}, false, velocity};
            std::size_t from = 0;
            // The comparison includes the end so that a trailing "+" is caught: in "C4+" the
            // second pass starts at 3, finds an empty name and fails. For plain "C4" the next
            // start is 3, past the size of 2, and the loop ends.
            while (from <= token.size()) {
                std::size_t to = token.find('+', from);
                if (to == std::string::npos) to = token.size();
                const std::string name = token.substr(from, to - from);
                const auto hz = SoundDefReader::NoteFrequency(name);
                if (!hz) {
                    throw FieldError(stepPath, "\"" + name + "\" is not a note (C4, F#2, Bb5), a chord (C4+E4+G4), x, X, . or -");
                }
                chord.frequencies.push_back(*hz);
                from = to + 1;
            }
            if (chord.frequencies.size() > kMaxChordNotes) {
                throw FieldError(stepPath, fmt::format("a chord has at most {} notes", kMaxChordNotes));
            }
            pattern.notes.push_back(std::move(chord));
        }
    }
    f.Done();
    return pattern;
}

// Reads a pattern reference of an arrangement row: "name" or "name@semitones".
std::pair<std::string, int> PatternRef(const std::string& text, const std::string& path) {
    // "bass@-5" gives the name "bass" and -5 semitones; plain "bass" gives 0.
    const std::size_t at = text.find('@');
    if (at == std::string::npos) return {text, 0};
    const std::string amount = text.substr(at + 1);
    try {
        std::size_t used = 0;
        const int semitones = std::stoi(amount, &used);
        // The count of characters used must cover the whole amount, since std::stoi would accept
        // "5x" as 5. Text that is no number, or one too large for int, makes it throw; the empty
        // catch lets both cases reach the same error below.
        if (used == amount.size() && semitones >= -48 && semitones <= 48) return {text.substr(0, at), semitones};
    } catch (const std::exception&) {
    }
    throw FieldError(path, "\"" + text + "\": expected name@semitones with semitones in -48..48");
}

// Expands the patterns into notes added to the sound and, for a loop, sets its length. It reads
// through the caller's Fields, so the caller's Done() knows these fields as read.
void ReadGrid(Fields& f, SoundDef& def) {
    const float tempo = f.RequiredNumber("tempo", 20.f, 400.f);
    // At tempo 120 with 4 steps per beat a step is 44100 * 60 / 480 = 5512.5 frames, rounded to
    // 5513. The tempo heard can thus differ slightly from the one written.
    const int stepsPerBeat = f.Integer("stepsPerBeat", 4, 1, 16);
    // Whole frames per step, so that every repeat of a pattern lands on the same frame grid.
    const auto stepFrames = static_cast<std::int64_t>(std::lround(def.sampleRate * 60.0 / (tempo * stepsPerBeat)));

    std::map<std::string, Pattern, std::less<>> patterns;
    const std::string patternsPath = f.Path("patterns");
    const json& patternsJson = f.Required("patterns");
    if (!patternsJson.is_object()) throw FieldError(patternsPath, "expected an object, found " + Kind(patternsJson));
    for (const auto& [name, value] : patternsJson.items()) {
        // Every pattern is read, even one that no row plays, so its mistakes are reported too.
        patterns.emplace(name, ReadPattern(value, patternsPath + "." + name, def.instruments));
    }

    const std::string rowsPath = f.Path("arrangement");
    const json& rows = ArrayAt(f.Required("arrangement"), rowsPath);
    if (rows.empty()) throw FieldError(rowsPath, "an arrangement needs at least one row");
    // Rows play one after another, while the patterns within a row start together.
    std::int64_t rowStart = 0;  // in steps
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string rowPath = Indexed(rowsPath, r);
        const json& row = ArrayAt(rows[r], rowPath);
        if (row.empty()) throw FieldError(rowPath, "a row plays at least one pattern");
        // -1 means that no pattern of the row has been seen; a real pattern has at least one step.
        int rowSteps = -1;
        for (std::size_t p = 0; p < row.size(); ++p) {
            const std::string refPath = Indexed(rowPath, p);
            const auto [name, transpose] = PatternRef(Fields::CheckString(row[p], refPath), refPath);
            const auto it = patterns.find(name);
            if (it == patterns.end()) throw FieldError(refPath, "no pattern is called \"" + name + "\"");
            const Pattern& pattern = it->second;
            if (rowSteps >= 0 && pattern.steps != rowSteps) {
                throw FieldError(refPath, fmt::format("\"{}\" is {} steps long, the row's other patterns {}", name,
                                                     pattern.steps, rowSteps));
            }
            rowSteps = pattern.steps;
            // Twelve semitones double the frequency: +12 gives 2, -12 gives 0.5.
            const float shift = std::exp2(static_cast<float>(transpose) / 12.f);
            for (const PatternNote& n : pattern.notes) {
                // A copy, because the same pattern may be played again with another transposition.
                std::vector<float> frequencies = n.frequencies;
                if (!n.hit) {
                    for (float& hz : frequencies) hz *= shift;
                }
                // With rowStart 16, step 4 and 5513 frames per step, the note starts at frame 20 *
                // 5513 = 110260. The 64-bit operands keep the products from being computed in int.
                def.notes.push_back({n.instrument, (rowStart + n.step) * stepFrames, n.steps * stepFrames,
                                      std::move(frequencies), n.velocity});
            }
        }
        rowStart += rowSteps;
    }
    // Taken from the rows and not from the last note, so rests at the end count towards the loop.
    if (def.loop) def.loopFrames = rowStart * stepFrames;
}

// Adds notes placed in seconds, in the order of the file. Each entry is one note name or "x";
// chords and "X" belong to patterns.
void ReadNotes(const json& j, const std::string& path, SoundDef& def) {
    ArrayAt(j, path);
    for (std::size_t i = 0; i < j.size(); ++i) {
        Fields f(j[i], Indexed(path, i));
        NoteEvent e;
        e.instrument = InstrumentIndex(def.instruments, f.String("instrument"), f.Path("instrument"));
        e.startFrame = std::lround(f.RequiredNumber("at", 0.f, kMaxSeconds) * def.sampleRate);
        // A length of 0, or one that rounds to 0, still gives a gate of one frame.
        e.gateFrames = std::max<std::int64_t>(1, std::lround(f.RequiredNumber("length", 0.f, kMaxSeconds) * def.sampleRate));
        const std::string note = f.String("note");
        if (note == "x") {
            e.frequencies = {def.instruments[e.instrument].hitFrequency};
        } else if (const auto hz = SoundDefReader::NoteFrequency(note)) {
            e.frequencies = {*hz};
        } else {
            throw FieldError(f.Path("note"), "\"" + note + "\" is not a note name like C4, F#2 or Bb5, or x");
        }
        e.velocity = f.Number("velocity", 1.f, 0.f, 2.f);
        f.Done();
        def.notes.push_back(e);
    }
}

// Builds one sound in a fixed order: instruments, own layers, notes, grid, loop length. The later
// steps depend on what the earlier ones put into def.
SoundDef ReadSound(const json& j, const std::string& path, const std::string& group,
                    const std::vector<InstrumentDef>& shared) {
    Fields f(j, path);
    SoundDef def;
    // A copy, so that an instrument replaced below changes this sound and no other.
    def.instruments = shared;
    const std::string name = f.String("name");
    // The cast is needed because std::isalnum is undefined for negative char values. The test for
    // an empty name is separate, since std::all_of is true for no characters.
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; })) {
        throw FieldError(f.Path("name"), "\"" + name + "\" should be letters, digits and _");
    }
    def.name = group + "/" + name;
    def.sampleRate = SoundDefReader::kSampleRate;
    def.peak = f.Number("peak", def.peak, 0.01f, 0.98f);
    def.channels = f.Bool("stereo", false) ? 2 : 1;
    def.loop = f.Bool("loop", false);
    const float length = f.Number("length", 0.f, 0.f, kMaxSeconds);
    // Serves twice: as the gate of the sound's own layers and as the loop length when there is no
    // arrangement.
    const auto lengthFrames = static_cast<std::int64_t>(std::lround(length * def.sampleRate));

    if (const json* instruments = f.Find("instruments")) {
        if (!instruments->is_object()) throw FieldError(f.Path("instruments"), "expected an object, found " + Kind(*instruments));
        for (const auto& [key, value] : instruments->items()) {
            InstrumentDef own = ReadInstrument(key, value, f.Path("instruments") + "." + key);
            // A sound's own instrument of a shared name replaces the shared one for that sound.
            const std::string& name = key;  // a structured binding cannot be captured before C++20's clang 16
            const auto same = std::find_if(def.instruments.begin(), def.instruments.end(),
                                           [&](const InstrumentDef& i) { return i.name == name; });
            if (same != def.instruments.end()) {
                *same = std::move(own);
            } else {
                def.instruments.push_back(std::move(own));
            }
        }
    }
    if (const json* layers = f.Find("layers")) {
        // The sound's own layers: an instrument of its own, sounding once from the start.
        InstrumentDef own;
        own.name = "layers";
        own.layers = ReadLayers(*layers, f.Path("layers"));
        for (std::size_t i = 0; i < own.layers.size(); ++i) {
            const LayerDef& layer = own.layers[i];
            // The note added below has frequency 0, so a layer that follows the note would have no
            // pitch. Noise needs none.
            if (layer.frequency <= 0.f && layer.wave != Waveform::Noise) {
                throw FieldError(Indexed(f.Path("layers"), i), "a sound's own layer needs a \"frequency\" or a \"note\"");
            }
        }
        def.instruments.push_back(std::move(own));
        // The index is that of the instrument just added, so the push above must come first.
        // Without a "length" the gate is one frame.
        def.notes.push_back({static_cast<int>(def.instruments.size() - 1), 0, std::max<std::int64_t>(lengthFrames, 1), {0.f}, 1.f});
    }
    if (const json* notes = f.Find("notes")) ReadNotes(*notes, f.Path("notes"), def);
    // Any one of the three fields leads into the grid, so a sound with a tempo but no patterns is
    // told what is missing.
    if (f.Has("tempo") || f.Has("patterns") || f.Has("arrangement")) ReadGrid(f, def);
    // Still 0 when no arrangement has set it; a loop with an arrangement takes its length from the
    // rows.
    if (def.loop && def.loopFrames == 0) {
        if (lengthFrames <= 0) throw FieldError(f.Path("length"), "a loop needs its length (or a tempo and an arrangement)");
        def.loopFrames = lengthFrames;
    }
    // Also reached when "notes" is present but empty.
    if (def.notes.empty()) throw FieldError(path, "no layers, notes or arrangement: the sound would be silent");
    f.Done();
    return def;
}

}  // namespace

// Reads a capital letter, an optional # or b, and an octave from -1 to 9, or returns nullopt.
// "Bb5" is 11 - 1 = 10, then 6 * 12 + 10 = 82, which is about 932.3 Hz.
std::optional<float> SoundDefReader::NoteFrequency(std::string_view name) {
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2) return std::nullopt;
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitoneOfLetter[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        // The semitone may leave 0..11, and the sum below carries it into the next octave: "B#4"
        // is 72, the same as "C5", and "Cb4" is 59, the same as "B3".
        ++semitone;
        ++i;
    } else if (name[i] == 'b') {
        --semitone;
        ++i;
    }
    const std::string_view octaveText = name.substr(i);
    if (octaveText.empty() || octaveText.size() > 2) return std::nullopt;
    const bool negative = octaveText[0] == '-';
    if (negative && octaveText.size() != 2) return std::nullopt;
    const char digit = octaveText.back();
    // Two characters are accepted only with a minus sign, so "C10" is refused.
    if (digit < '0' || digit > '9' || (!negative && octaveText.size() != 1)) return std::nullopt;
    const int octave = negative ? -(digit - '0') : digit - '0';
    if (octave < -1) return std::nullopt;
    const int midi = (octave + 1) * 12 + semitone;  // C4 = 60, A4 = 69
    return static_cast<float>(440.0 * std::exp2((midi - 69) / 12.0));
}

// The result can hold sounds and errors at once, so a caller has to look at both. Text that does
// not parse, or a fault in the shared part, gives one error and no sounds.
SoundFileRead SoundDefReader::ReadText(std::string_view text, const std::string& origin, const std::string& group) {
    SoundFileRead result;
    engine::JsonDocument parsed = engine::ParseJson(text);
    if (!parsed.ok()) {
        result.errors.push_back(fmt::format("{}: {}", origin, parsed.error));
        return result;
    }
    const json& doc = parsed.value;
    std::vector<InstrumentDef> shared;
    // Points into the parsed document, so it stays valid after the reader in the try block is
    // gone, as long as parsed lives.
    const json* soundsJson = nullptr;
    try {
        Fields file(doc, "");
        soundsJson = &ArrayAt(file.Required("sounds"), "sounds");
        if (const json* instruments = file.Find("instruments")) {
            if (!instruments->is_object()) throw FieldError("instruments", "expected an object, found " + Kind(*instruments));
            for (const auto& [key, value] : instruments->items()) {
                shared.push_back(ReadInstrument(key, value, "instruments." + key));
            }
        }
        file.Done();
    } catch (const FieldError& e) {
        result.errors.push_back(origin + ": " + e.what());
        return result;
    }
    const json& sounds = *soundsJson;
    std::set<std::string> names;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const std::string path = Indexed("sounds", i);
        // Caught for each sound, so one bad entry does not hide the others. Each bad sound reports
        // the first problem met in it.
        try {
            SoundDef def = ReadSound(sounds[i], path, group, shared);
            // The name is claimed only after the sound has been read whole: of two good sounds
            // with one name the first is kept, and a failed one does not block a later one.
            if (!names.insert(def.name).second) throw FieldError(path + ".name", "\"" + def.name + "\" is defined twice");
            result.sounds.push_back(std::move(def));
        } catch (const FieldError& e) {
            result.errors.push_back(origin + ": " + e.what());
        }
    }
    return result;
}

SoundFileRead SoundDefReader::ReadFile(const std::filesystem::path& file) {
    const engine::FileReadResult read = engine::DataDirectory::ReadAll(std::filesystem::absolute(file));
    if (!read.ok) {
        SoundFileRead result;
        result.errors.push_back(file.string() + ": cannot be read (" + read.error + ")");
        return result;
    }
    // The file name without its extension becomes the group: sound CLICK in menu.json is
    // "menu/CLICK". Errors show the path as it was given, not the absolute one.
    return ReadText(read.data, file.string(), file.stem().string());
}

}  // namespace content::sound
