/*
 * Gives UI tests a fresh world with one canvas and short helpers to place elements on it. Screen
 * and EventSystem hold state shared by the whole process, so both are reset around each test.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

/// A world with one canvas named "Canvas" at the reference resolution.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::Reset();
        engine::EventSystem::Reset();
        auto root = std::make_unique<engine::GameObject>("Canvas");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        // The world takes ownership; canvas is only a borrowed pointer, valid while the world
        // lives.
        canvas = world.Adopt(std::move(root));
    }
    void TearDown() override {
        engine::Screen::Reset();
        engine::EventSystem::Reset();
    }

    /// A child element: anchors at one point (both anchors), centred pivot, position and size.
    static engine::GameObject* Element(engine::GameObject* parent, std::string name, glm::vec2 anchor, glm::vec2 pos,
                                       glm::vec2 size) {
        engine::GameObject* o = parent->AddChild(std::move(name));
        auto* rt = o->AddComponent<engine::RectTransform>();
        // With both anchors at one point, the size delta is the element's full size.
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return o;
    }
    static engine::RectTransform& Rt(engine::GameObject* o) {
        // The cast is unchecked, so pass only objects that were given a RectTransform.
        return static_cast<engine::RectTransform&>(o->transform());
    }

    engine::World world;
    engine::GameObject* canvas = nullptr;
};

}  // namespace uitest
