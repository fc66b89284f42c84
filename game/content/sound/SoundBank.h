#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/audio/MenuSoundIndex.h"
#include "game/audio/MusicIndex.h"

enum class SoundIndex : int;  // game/data/SoundIndex.h; declared so its users alone rebuild when it changes

namespace engine {
class AudioClip;
}

namespace content::sound {

/// One clip of the bank.
struct SoundBankEntry {
    std::string name;  // "menu/CLICK", "fighter/KI_CHARGE_LOOP", "music/BATTLE_0"
    std::shared_ptr<const engine::AudioClip> clip;
    bool loop = false;  // made to be played looping: its end joins its start
};

struct SoundBankBuild;

/// Every clip the game plays, synthesized from content/sound: menu.json holds the menu and
/// announcer sounds (named as MenuSoundIndex), fighter.json the fighters' (SoundIndex) and
/// music.json the music (MusicIndex).
class SoundBank {
public:
    static constexpr const char* kFiles[] = {"menu.json", "fighter.json", "music.json"};

    /// Reads the three files from `soundDir` and synthesizes every clip, deterministically,
    /// spread over up to eight cores (the samples do not depend on how many).
    /// Each problem (a file that cannot be read, a bad field, a sound that is missing or has a
    /// name the game does not know) is logged as one error naming the file and the field, and
    /// returned; the sounds that could be made are in the bank all the same.
    static SoundBankBuild Build(const std::filesystem::path& soundDir);
    /// The same for some of the files only (names from kFiles): a bank of just their sounds.
    static SoundBankBuild Build(const std::filesystem::path& soundDir, std::span<const char* const> files);

    /// The clip for an index; nullptr for None or a sound that could not be made.
    std::shared_ptr<const engine::AudioClip> Get(MenuSoundIndex index) const;
    std::shared_ptr<const engine::AudioClip> Get(SoundIndex index) const;
    std::shared_ptr<const engine::AudioClip> Get(MusicIndex index) const;
    /// The clip of that full name ("menu/CLICK"), or nullptr.
    std::shared_ptr<const engine::AudioClip> Find(std::string_view name) const;
    /// Every clip, in file order.
    const std::vector<SoundBankEntry>& entries() const { return entries_; }

private:
    friend class SoundBankCache;  // fills a bank read back from the cache
    std::vector<SoundBankEntry> entries_;
};

/// What SoundBank::Build made.
struct SoundBankBuild {
    SoundBank bank;
    std::vector<std::string> errors;
};

}  // namespace content::sound
