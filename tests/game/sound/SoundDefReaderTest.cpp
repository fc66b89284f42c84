/*
 * Checks how sound descriptions in JSON are read and, above all, how mistakes in them are
 * reported. A bad sound must cost one error naming the file, the field and the problem, while the
 * sounds beside it are still read. A fault in the file as a whole gives one error and no sounds.
 * The last test covers the conversion of note names to frequencies, both for accepted names and
 * for refused ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/content/sound/SoundDefReader.h"

namespace {

using content::sound::SoundDefReader;

struct BadSound {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* sound;  // one entry of "sounds"
    const char* error;  // what the error line must contain, after the file name
};

// Carries no state of its own; the parameter is the whole input of a run.
class SoundDefReaderRefuses : public ::testing::TestWithParam<BadSound> {};

TEST_P(SoundDefReaderRefuses, WithTheFileTheFieldAndTheProblem) {
    const BadSound& c = GetParam();
    // Placed after the bad entry, so it is reached only if reading goes on past the error. In the
    // Duplicate case the roles swap: the case's own GOOD comes first and is kept, and this one is
    // refused, hence sounds[1] in that error.
    const std::string good = R"({"name": "GOOD", "layers": [{"wave": "sine", "frequency": 440}]})";
    const content::sound::SoundFileRead read =
        SoundDefReader::ReadText(std::string("{\"sounds\": [") + c.sound + ", " + good + "]}", "menu.json", "menu");
    // Exactly one error: a mistake must not set off follow-on complaints about the same sound. It
    // is an ASSERT because errors[0] is read next.
    ASSERT_EQ(read.errors.size(), 1u);
    EXPECT_NE(read.errors[0].find(std::string("menu.json: ") + c.error), std::string::npos) << read.errors[0];
    ASSERT_EQ(read.sounds.size(), 1u) << "the good sound is still read";
    // The group passed as the third argument is put before the name, with a slash between.
    EXPECT_EQ(read.sounds[0].name, "menu/GOOD");
}

constexpr const char* kTone = R"("instruments": {"tone": {"layers": [{"wave": "sine"}]}}, "tempo": 120)";

// Places in arrays are counted from 0, but steps in a pattern line from 1: in "C4 - H4 ." the bad
// note is step 3. In ". - C4 ." the rest at step 1 leaves nothing sounding for the hold at step 2.
// For UnevenLines the first line sets the length, so "C4 . ." with 3 steps is refused against "C4
// ." with 2. An arrangement error gives the row, then the place in it: "q@2" in [["p", "q@2"]] is
// [0][1], and the name is looked up without its transposition.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundDefReaderRefuses,
    ::testing::Values(
        BadSound{"WrongType", R"({"name": "A", "layers": [{"wave": "sine", "frequency": 440, "envelope": {"attack": "fast"}}]})",
                 "sounds[0].layers[0].envelope.attack: expected a number, found a string"},
        BadSound{"Misspelt", R"({"name": "A", "layers": [{"wave": "sine", "frequency": 440, "envelope": {"atack": 0.1}}]})",
                 "sounds[0].layers[0].envelope.atack: unknown field"},
        BadSound{"OutOfRange", R"({"name": "A", "layers": [{"wave": "sine", "frequency": 440, "envelope": {"sustain": 2}}]})",
                 "sounds[0].layers[0].envelope.sustain: 2 is outside 0..1"},
        BadSound{"UnknownWave", R"({"name": "A", "layers": [{"wave": "sinus", "frequency": 440}]})",
                 "sounds[0].layers[0].wave: \"sinus\" is not one of"},
        BadSound{"UnpitchedOwnLayer", R"({"name": "A", "layers": [{"wave": "saw"}]})",
                 "sounds[0].layers[0]: a sound's own layer needs a \"frequency\" or a \"note\""},
        BadSound{"VoiceWithoutVowels", R"({"name": "A", "layers": [{"wave": "voice", "frequency": 120}]})",
                 "sounds[0].layers[0].vowels: missing"},
        BadSound{"UnknownVowel", R"({"name": "A", "layers": [{"wave": "voice", "frequency": 120, "vowels": [{"at": 0, "vowel": "q"}]}]})",
                 "sounds[0].layers[0].vowels[0].vowel: \"q\" is not one of"},
        BadSound{"MissingName", R"({"layers": [{"wave": "sine", "frequency": 440}]})", "sounds[0].name: missing"},
        BadSound{"Silent", R"({"name": "A"})", "sounds[0]: no layers, notes or arrangement"},
        BadSound{"LoopWithoutLength", R"({"name": "A", "loop": true, "layers": [{"wave": "sine", "frequency": 440}]})",
                 "sounds[0].length: a loop needs its length"},
        BadSound{"BadNote", R"({"name": "A", "instruments": {"tone": {"layers": [{"wave": "sine"}]}}, "tempo": 120,
                     "patterns": {"p": {"lines": [{"instrument": "tone", "steps": "C4 - H4 ."}]}}, "arrangement": [["p"]]})",
                 "sounds[0].patterns.p.lines[0].steps (step 3 \"H4\"): \"H4\" is not a note"},
        BadSound{"HoldAfterRest", R"({"name": "A", "instruments": {"tone": {"layers": [{"wave": "sine"}]}}, "tempo": 120,
                     "patterns": {"p": {"lines": [{"instrument": "tone", "steps": ". - C4 ."}]}}, "arrangement": [["p"]]})",
                 "sounds[0].patterns.p.lines[0].steps (step 2 \"-\"): \"-\" holds a note, but no note is sounding"},
        BadSound{"UnevenLines", R"({"name": "A", "instruments": {"tone": {"layers": [{"wave": "sine"}]}}, "tempo": 120,
                     "patterns": {"p": {"lines": [{"instrument": "tone", "steps": "C4 ."}, {"instrument": "tone", "steps": "C4 . ."}]}},
                     "arrangement": [["p"]]})",
                 "sounds[0].patterns.p.lines[1].steps: 3 steps, but the pattern's first line has 2"},
        BadSound{"UnknownInstrument", R"({"name": "A", "instruments": {"tone": {"layers": [{"wave": "sine"}]}}, "tempo": 120,
                     "patterns": {"p": {"lines": [{"instrument": "tuba", "steps": "C4 ."}]}}, "arrangement": [["p"]]})",
                 "sounds[0].patterns.p.lines[0].instrument: no instrument is called \"tuba\""},
        BadSound{"UnknownPattern", R"({"name": "A", "instruments": {"tone": {"layers": [{"wave": "sine"}]}}, "tempo": 120,
                     "patterns": {"p": {"lines": [{"instrument": "tone", "steps": "C4 ."}]}}, "arrangement": [["p", "q@2"]]})",
                 "sounds[0].arrangement[0][1]: no pattern is called \"q\""},
        BadSound{"BadTranspose", R"({"name": "A", "instruments": {"tone": {"layers": [{"wave": "sine"}]}}, "tempo": 120,
                     "patterns": {"p": {"lines": [{"instrument": "tone", "steps": "C4 ."}]}}, "arrangement": [["p@up"]]})",
                 "sounds[0].arrangement[0][0]: \"p@up\": expected name@semitones"},
        BadSound{"Duplicate", R"({"name": "GOOD", "layers": [{"wave": "sine", "frequency": 220}]})",
                 "sounds[1].name: \"menu/GOOD\" is defined twice"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundDefReader, AFileThatIsNotASoundListIsOneError) {
    // In turn: JSON that breaks off, a list where an object belongs, an unknown field at the top
    // level, and a number too large for a double, whose limit is about 1.8e308. The last sits
    // inside a sound, yet still counts against the whole file.
    for (const char* text : {"{\"sounds\": [", "[1, 2]", "{\"sounds\": [], \"extra\": 1}",
                             "{\"sounds\": [{\"name\": \"A\", \"volume\": 1e999}]}"}) {
        const content::sound::SoundFileRead read = SoundDefReader::ReadText(text, "music.json", "music");
        EXPECT_EQ(read.errors.size(), 1u) << text;
        EXPECT_TRUE(read.sounds.empty());
        // The count above is an EXPECT, so the loop goes on after a failure and errors[0] may not
        // exist.
        if (!read.errors.empty()) {
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix.
            EXPECT_EQ(read.errors[0].rfind("music.json: ", 0), 0u) << read.errors[0];
        }
    }
}

// Each semitone multiplies the frequency by the twelfth root of two. C4 lies 9 semitones below A4,
// so 440 * 2^(-9/12) is 261.626 Hz. A#3 and Bb3 are two spellings of one pitch, 11 semitones
// below. C-1 and G9 are the ends of the MIDI note range, 0 and 127.
TEST(SoundDefReader, NoteNamesAreEqualTemperedFromA440) {
    struct Case {
        const char* name;
        double hz;
    };
    for (const Case c : {Case{"A4", 440.0}, Case{"C4", 261.626}, Case{"A#3", 233.082}, Case{"Bb3", 233.082},
                         Case{"E1", 41.203}, Case{"C-1", 8.176}, Case{"G9", 12543.85}}) {
        const auto hz = SoundDefReader::NoteFrequency(c.name);
        ASSERT_TRUE(hz.has_value()) << c.name;
        // A relative tolerance holds low notes as tightly as high ones: 0.044 Hz at 440 Hz, where
        // a semitone is about 26 Hz.
        EXPECT_NEAR(*hz, c.hz, c.hz * 1e-4) << c.name;
    }
    // Refused are an empty name, a missing octave (A, C#, Cb), a letter outside A to G, lower
    // case, octaves beyond -1 to 9, and anything left over after the octave, as in C4+.
    for (const char* bad : {"", "A", "H2", "a4", "C10", "C-2", "C#", "Cb", "C4+", "x"}) {
        EXPECT_FALSE(SoundDefReader::NoteFrequency(bad).has_value()) << bad;
    }
}

}  // namespace
