/*
 * Slides a strip of map pictures and keeps the buttons, the place name and the match rules' map in
 * step with it. Arriving only reads the map from GameManager, while NextLeft and NextRight go
 * through SlideTo, which writes it. Arrive also fills PosContent, so it has to run before a slide.
 */
#include "game/match/story/changeMap.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/match/GameManager.h"
#include "game/ui/ViewParts.h"

using ViewParts::Show;
using ViewParts::Write;

void changeMap::Start() { Arrive(false); }

void changeMap::OnEnable() { Arrive(true); }

void changeMap::Arrive(bool slide) {
    // The match rules may hold any map row; the chooser shows one of its three.
    mapindex = std::clamp(GameManager::I()->map, 0, kMaps - 1);
    mapchange = false;
    SetBtn(mapindex);
    PosContent = {glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(-250.0f, 0.0f, 0.0f), glm::vec3(-502.0f, 0.0f, 0.0f)};
    engine::Transform* strip = Content.Get();
    if (!strip) return;
    // An earlier slide still running would go on moving the strip away from the position set here.
    engine::Tweens::Kill(strip);
    if (slide) {
        engine::Tween::LocalMove(*strip, PosContent[static_cast<size_t>(mapindex)], kSlideSeconds)
            .SetEase(engine::Ease::InOutQuart);
    } else {
        strip->SetLocalPosition(PosContent[static_cast<size_t>(mapindex)]);
    }
}

void changeMap::SlideTo(int map) {
    // Clamping makes a step past either end harmless: from map 2, NextRight asks for 3 and stays
    // on 2.
    mapindex = std::clamp(map, 0, kMaps - 1);
    Pos_Start = Content ? Content->localPosition() : glm::vec3(0.0f);
    Pos_End = PosContent[static_cast<size_t>(mapindex)];
    if (engine::Transform* strip = Content.Get()) {
        engine::Tweens::Kill(strip);
        engine::Tween::LocalMove(*strip, Pos_End, kSlideSeconds).SetEase(engine::Ease::InOutQuart);
    }
    // The choice counts at once, before the slide has finished.
    GameManager::I()->map = mapindex;
    mapchange = true;
    SetBtn(mapindex);
}

void changeMap::NextRight() { SlideTo(GameManager::I()->map + 1); }

void changeMap::NextLeft() { SlideTo(GameManager::I()->map - 1); }

void changeMap::SetBtn(int num) {
    // The previous button is hidden on map 0 and the next button on map 2.
    Show(btnNext[0], num > 0);
    Show(btnNext[1], num < kMaps - 1);
    Write(NameMap, kMapNames[std::clamp(num, 0, kMaps - 1)]);
}
