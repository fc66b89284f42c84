// Start-up cost of the game's sound: synthesizing every clip from content/sound (all cores), and
// the single-core cost of the heaviest clips, the music loops.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/content/sound/SoundBank.h"
#include "game/content/sound/SoundDefReader.h"
#include "game/content/sound/Synthesizer.h"

namespace {

const std::filesystem::path kSoundDir = std::filesystem::path(AURA_TEST_CONTENT_DIR) / "sound";

void BM_BuildSoundBank(benchmark::State& state) {
    for (auto _ : state) {
        content::sound::SoundBankBuild build = content::sound::SoundBank::Build(kSoundDir);
        benchmark::DoNotOptimize(build.bank.entries().data());
    }
}
BENCHMARK(BM_BuildSoundBank)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderMusicOnOneCore(benchmark::State& state) {
    const content::sound::SoundFileRead music = content::sound::SoundDefReader::ReadFile(kSoundDir / "music.json");
    for (auto _ : state) {
        for (const content::sound::SoundDef& def : music.sounds) {
            content::sound::RenderedSound sound = content::sound::Synthesizer::Render(def);
            benchmark::DoNotOptimize(sound.samples.data());
        }
    }
}
BENCHMARK(BM_RenderMusicOnOneCore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
