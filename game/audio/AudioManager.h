#pragma once

#include <vector>

#include "game/audio/MenuSound.h"
#include "game/audio/MenuSoundIndex.h"
#include "game/audio/MixSettings.h"
#include "game/audio/Music.h"
#include "game/audio/MusicIndex.h"
#include "game/core/SingletonMono.h"

// Plays the menu and announcer sounds and the music for the whole run. Each record gets its own
// source on a child object, so a click never cuts the music or another click's tail. Sounds are
// gated by the player's sound switch and music by the music switch, read at each request.
class AudioManager : public SingletonMono<AudioManager> {
public:
    std::vector<MenuSound> sounds;
    std::vector<Music> musics;
    // The music last started; a request made while music is off leaves it as it was.
    MusicIndex currentMusic = MusicIndex::None;
    // How the music bows under the announcer; read from the content when the manager starts.
    MixSettings mix;

    // Makes the records' sources and reads the mix settings.
    void Start() override;
    // Ducks the music while an announcer line plays (after every other component's frame work,
    // so a line started this frame already turns the music down).
    void LateUpdate() override;
    // The share of the music's volume let through now: 1, or down to the mix's
    // musicUnderAnnouncer while an announcer line plays.
    float musicDuck() const { return duck_; }

    // Gives every record that has no source yet a child object ("sound_" + i or "music_" + i)
    // with a source holding the record's clip; music sources loop. The start does this for the
    // records it finds; records filled in later (the boot's sound bank arrives in its own time)
    // call it again.
    void CreateSources();

    // With sound on: the first record of this index plays from its start at its volume and pitch.
    void PlaySound(MenuSoundIndex _index);
    // With music on: the first record of this index plays looping from its start at its volume
    // and pitch, and becomes currentMusic. Music playing on another record goes on.
    void PlayMusic(MusicIndex _index);
    // Stops the first record of currentMusic.
    void StopMusic();
    // A track asked for before its record arrived (the boot's sound bank comes in its own time)
    // starts now that the records are in; nothing happens if none is waiting or it is still missing.
    void PlayWaitingMusic();

private:
    // The last track asked for while it had no record yet; None once a track starts or stops.
    MusicIndex waitingMusic_ = MusicIndex::None;
    bool AnnouncerSpeaking() const;
    void ApplyMusicVolumes();

    float duck_ = 1.f;
};
