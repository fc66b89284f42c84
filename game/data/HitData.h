#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

// Kept as declarations: a record changes only when its enumerations' sizes do, and touching an
// enumeration's values does not rebuild every user of the records.
enum class SoundIndex : int;        // game/data/SoundIndex.h
enum class HitDataIndexName : int;  // game/data/HitDataIndexName.h
enum class HitDirection : int;      // game/data/HitDirection.h
enum class HitType : int;           // game/data/HitType.h

// One hit as a fighter deals it: reaction, damage, knock-back and effects. Authored in each
// fighter definition's hit list; projectiles take their records from their owner's list.
struct HitData {
    // Room kept for hitFx where records are copied every hit: longer than any effect path we author.
    static constexpr std::size_t kHitFxReserve = 64;
    HitDataIndexName index{};     // NONE; which attack this record describes; the key of the search
    HitType hitType{};            // Normal; reaction class of the victim
    HitDirection hitDirection{};  // Horizontal; chooses the hit animation and whether the camera shakes
    int dame = 0;                 // HP taken from the victim
    std::string hitFx;            // effect template spawned at the contact point; empty for none
    SoundIndex hitSound{};        // None; played by the attacker on contact
    float pushForce = 0.0f;       // initial knock-back speed of the victim, world units per second
    float friction = 0.0f;        // knock-back decay per second (speed -= speed x friction x frame time)
    float stunTime = 0.0f;        // seconds the victim stays in its hit state
    float moveTime = 0.0f;        // seconds during which the knock-back moves the victim
    bool canCounter = false;      // a fighter in its counter state can answer it
    bool canBreakBlock = false;   // a blocking victim still shows the full hit effects
};

// Strict: every field is required; a missing, mistyped or unknown one throws
// engine::JsonFieldError naming it.
void from_json(const nlohmann::json& json, HitData& record);
