#pragma once

// The running battle as its pooled effects hear it: a battle decides once, when it wakes,
// whether its effects are heard. The battle controller installs itself while it lives; with
// none installed, the player's sound setting at the moment decides.
class BattleAudio {
public:
    BattleAudio() = default;
    virtual ~BattleAudio();
    BattleAudio(const BattleAudio&) = delete;
    BattleAudio& operator=(const BattleAudio&) = delete;

    // The battle in charge, or null outside a battle.
    static BattleAudio* Current();
    // Puts a battle in charge (null: none). Not owned; a battle that goes away removes itself.
    static void Install(BattleAudio* battle);

    // True when the battle started with sound off.
    virtual bool isBattleMuted() const = 0;
};
