#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The three-map chooser: a strip of three map pictures that slides to the chosen one, with a
// previous and a next button and the chosen map's place name. The choice is the match rules'
// battle map.
class changeMap : public engine::Component {
public:
    static constexpr int kMaps = 3;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr const char* kMapNames[kMaps] = {"SCORCHED CANYON", "OUTERSPACE", "DESTROYED CITY"};

    int mapindex = 0;
    std::array<engine::Ref<engine::GameObject>, 2> btnNext;  // previous, next
    engine::Ref<engine::Transform> Content;                 // the strip that slides
    bool mapchange = false;
    std::array<glm::vec3, kMaps> PosContent{};
    bool setmove = false;
    engine::Ref<engine::Text> NameMap;
    glm::vec3 Pos_Start{0.0f};
    glm::vec3 Pos_End{0.0f};

    void NextRight();
    void NextLeft();
    // Shows the buttons and the place name of map num.
    void SetBtn(int num);

    void Start() override;
    void OnEnable() override;

private:
    void Arrive(bool slide);
    void SlideTo(int map);
};
