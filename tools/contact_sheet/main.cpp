// Draws the fighters through the game's own renderer in a real window and saves the frame as a
// contact sheet, for eyes to judge the skins and the animation:
//
//   contact_sheet roster OUT.png          every fighter's base form in its idle
//   contact_sheet poses SKIN OUT.png      one skin in twelve poses across its animations
//   contact_sheet trio SKIN,SKIN,... OUT.png  each skin in its idle, a kick and a blast
//   contact_sheet forms PAGE OUT.png      every form side by side, fighters PAGE*4 .. PAGE*4+3
//   contact_sheet avatars OUT.png         every fighter's menu avatar, as the menus load it
//   contact_sheet intros OUT.png          every fighter's intro picture
//
// Each fighter is a game object with a SkeletonAnimation, exactly as in a fight; the poses are
// reached by starting each animation the right number of frames before the picture is taken.
// Run it under a virtual display with scripts/contact-sheet.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/portraits/FighterPortraits.h"

namespace {

using engine::Color;
using engine::GameObject;

constexpr int kWindowWidth = 1920;   // pixels
constexpr int kWindowHeight = 1080;  // pixels
constexpr float kAspect = 16.f / 9.f;
constexpr float kCellWidth = 80.f;   // world units per fighter: the fighter is about 64 tall
constexpr float kCellHeight = 92.f;  // world units, room for the name under the feet
constexpr float kLabelDrop = 9.f;    // world units from the feet down to the label's centre
constexpr int kLabelSize = 13;       // canvas units
constexpr std::int64_t kShotFrame = 60;  // two seconds in: idles mid-breath, one-shots posed
constexpr int kFormsPerPage = 4;     // fighters per forms page
constexpr int kFramesPerSecond = 30;
const Color kBackground = Color::FromBytes(52, 58, 78);
const Color kCellTint = Color::FromBytes(64, 72, 96);
const Color kShadow = Color::FromBytes(20, 22, 32, 150);

// Starts an animation on the first frame at or after `frame`, so that by the picture it has run
// for the intended time.
class StartAt : public engine::Component {
public:
    StartAt(std::int64_t frame, std::string animation, bool loop)
        : frame_(frame), animation_(std::move(animation)), loop_(loop) {}
    void Update() override {
        if (done_ || engine::Time::frameCount() < frame_) return;
        done_ = true;
        gameObject().GetComponent<engine::SkeletonAnimation>()->SetAnimation(animation_, loop_);
    }

private:
    std::int64_t frame_;
    std::string animation_;
    bool loop_;
    bool done_ = false;
};

struct Cell {
    std::string skin;
    std::string label;
    std::string animation = "idle_3_1";
    float seconds = 0.f;  // how far into the animation the picture catches it
    std::string picture;  // instead of the skeleton: a registered sprite, fitted into the cell
};

struct Roster {
    struct Fighter {
        std::string name;
        std::string image;
        std::vector<std::string> forms;
    };
    std::vector<Fighter> fighters;
};

Roster ReadRoster() {
    Roster r;
    const auto doc = engine::Resources::LoadJson("DataTable/ConfigFighter");
    if (!doc) return r;
    for (const auto& row : doc->at("records")) {
        Roster::Fighter f;
        f.name = row.at("name").get<std::string>();
        f.image = row.at("image").get<std::string>();
        std::stringstream forms(row.at("level_data").get<std::string>());
        for (std::string form; std::getline(forms, form, ',');) f.forms.push_back(form);
        r.fighters.push_back(std::move(f));
    }
    return r;
}

void AddLabel(GameObject* canvas, const std::string& text, glm::vec2 at) {
    GameObject* o = canvas->AddChild("Label");
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({220.f, 20.f});
    rt->SetAnchoredPosition(at);
    auto* t = o->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(kLabelSize);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetOutline(Color::Black(), {1.f, -1.f});
}

// Lays the cells out in rows of `columns` (groups of `groupSize` cells stay together in a row),
// frames them with the camera and labels them on a canvas.
void BuildSheet(engine::World& world, const std::vector<Cell>& cells, int columns,
                const std::shared_ptr<const engine::SkeletonData>& data) {
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const float gridWidth = kCellWidth * static_cast<float>(columns);
    const float gridHeight = kCellHeight * static_cast<float>(rows);
    const float viewHeight = std::max(gridHeight, gridWidth / kAspect);
    const float viewWidth = viewHeight * kAspect;

    auto cam = std::make_unique<GameObject>("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(viewHeight * 0.5f);
    camera->SetBackgroundColor(kBackground);
    cam->transform().SetPosition({gridWidth * 0.5f, -gridHeight * 0.5f, -10.f});
    world.Adopt(std::move(cam));

    auto canvasRoot = std::make_unique<GameObject>("Canvas");
    canvasRoot->AddComponent<engine::RectTransform>();
    canvasRoot->AddComponent<engine::Canvas>();
    GameObject* canvas = world.Adopt(std::move(canvasRoot));
    const float toCanvas = engine::Canvas::kReferenceHeight / viewHeight;
    const glm::vec2 viewMin(gridWidth * 0.5f - viewWidth * 0.5f, -gridHeight * 0.5f - viewHeight * 0.5f);

    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const glm::vec2 centre(kCellWidth * (static_cast<float>(col) + 0.5f), -kCellHeight * (static_cast<float>(row) + 0.5f));
        const glm::vec2 feet = centre + glm::vec2(0.f, -kCellHeight * 0.5f + 16.f);

        auto back = std::make_unique<GameObject>("Cell");
        back->transform().SetPosition({centre.x, centre.y, 5.f});
        auto* panel = back->AddComponent<engine::ShapeRenderer>();
        panel->SetRectangle({kCellWidth - 3.f, kCellHeight - 3.f});
        panel->SetColor(kCellTint);
        panel->SetSortingOrder(-2);
        world.Adopt(std::move(back));

        auto shadow = std::make_unique<GameObject>("Shadow");
        shadow->transform().SetPosition({feet.x, feet.y, 0.f});
        auto* ellipse = shadow->AddComponent<engine::ShapeRenderer>();
        ellipse->SetEllipse({34.f, 5.f});
        ellipse->SetColor(kShadow);
        ellipse->SetSortingOrder(-1);
        world.Adopt(std::move(shadow));

        if (!cell.picture.empty()) {
            const auto sprite = engine::Resources::Load<engine::Sprite>(cell.picture);
            if (!sprite) continue;
            auto picture = std::make_unique<GameObject>(cell.picture);
            const glm::vec2 size = sprite->worldSize();
            const float fit = std::min((kCellWidth - 8.f) / size.x, (kCellHeight - 24.f) / size.y);
            picture->transform().SetPosition({centre.x, centre.y + 6.f, 0.f});
            picture->transform().SetLocalScale({fit, fit, 1.f});
            picture->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
            world.Adopt(std::move(picture));
            AddLabel(canvas, cell.label, (feet - glm::vec2(0.f, kLabelDrop) - viewMin) * toCanvas);
            continue;
        }
        auto fighter = std::make_unique<GameObject>(cell.skin);
        fighter->transform().SetPosition({feet.x, feet.y, 0.f});
        auto* anim = fighter->AddComponent<engine::SkeletonAnimation>(data);
        anim->SetSkin(cell.skin);
        anim->SetSlotsToSetupPose();
        const auto lead = static_cast<std::int64_t>(std::lround(cell.seconds * kFramesPerSecond));
        fighter->AddComponent<StartAt>(kShotFrame - lead, cell.animation, cell.animation == "idle_3_1");
        world.Adopt(std::move(fighter));

        AddLabel(canvas, cell.label, (feet - glm::vec2(0.f, kLabelDrop) - viewMin) * toCanvas);
    }
}

int Usage() {
    std::fprintf(stderr,
                 "usage: contact_sheet roster OUT.png | poses SKIN OUT.png | trio SKIN,SKIN,... OUT.png |"
                 " forms PAGE OUT.png | avatars OUT.png | intros OUT.png\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const std::string sheet = argv[1];
    const std::string out = argv[argc - 1];
    engine::Resources::SetContentRoot(AURA_DEFAULT_CONTENT_DIR);
    const auto data = engine::SkeletonAnimation::LoadData("skeletons/humanoid");
    if (!data) return 1;
    const Roster roster = ReadRoster();
    if (roster.fighters.empty()) return 1;

    std::vector<Cell> cells;
    int columns = 10;
    content::FighterPortraits::Install();
    if ((sheet == "avatars" || sheet == "intros") && argc == 3) {
        const std::string folder = sheet == "avatars" ? content::FighterPortraits::kAvatarFolder
                                                      : content::FighterPortraits::kIntroFolder;
        for (const Roster::Fighter& f : roster.fighters) {
            Cell c{f.forms.front(), f.name};
            c.picture = folder + f.image;
            cells.push_back(c);
        }
    } else if (sheet == "roster" && argc == 3) {
        for (const Roster::Fighter& f : roster.fighters) cells.push_back({f.forms.front(), f.name, "idle_3_1", 0.3f});
    } else if (sheet == "poses" && argc == 4) {
        const std::string skin = argv[2];
        const std::pair<const char*, float> poses[] = {
            {"idle_3_1", 0.3f},          {"Block", 0.3f},          {"Atk_Combo_0", 0.14f},
            {"Atk_Combo_3", 0.23f},      {"Atk_Combo_2", 0.17f},   {"Atk_Strong_Dash", 0.3f},
            {"Normal_Skill_1", 0.17f},   {"Skill_Ultimate_1", 1.2f}, {"buff_power_2_1_2", 1.f},
            {"Tranform_1_1", 0.6f},      {"Hit_Normal_1", 0.2f},   {"Hit_die", 0.8f},
        };
        for (const auto& [animation, seconds] : poses) {
            cells.push_back({skin, std::string(animation) + " @ " + std::to_string(seconds).substr(0, 4), animation, seconds});
        }
        columns = 6;
    } else if (sheet == "trio" && argc == 4) {
        std::stringstream skins(argv[2]);
        for (std::string skin; std::getline(skins, skin, ',');) {
            const auto row = std::find_if(roster.fighters.begin(), roster.fighters.end(),
                                          [&](const Roster::Fighter& f) { return f.forms.front() == skin; });
            const std::string name = row == roster.fighters.end() ? skin : row->name;
            cells.push_back({skin, name, "idle_3_1", 0.3f});
            cells.push_back({skin, name + ": kick", "Atk_Combo_3", 0.23f});
            cells.push_back({skin, name + ": blast", "Normal_Skill_1", 0.17f});
        }
        columns = 6;
    } else if (sheet == "forms" && argc == 4) {
        const int page = std::atoi(argv[2]);
        const auto first = static_cast<std::size_t>(std::max(0, page) * kFormsPerPage);
        for (std::size_t i = first; i < std::min(first + kFormsPerPage, roster.fighters.size()); ++i) {
            for (const std::string& form : roster.fighters[i].forms) cells.push_back({form, form, "idle_3_1", 0.3f});
        }
        columns = 6;
    } else {
        return Usage();
    }
    if (cells.empty()) return Usage();
    for (const Cell& cell : cells) {
        if (cell.picture.empty() && data->FindSkin(cell.skin) < 0) {
            std::fprintf(stderr, "contact_sheet: the skeleton has no skin '%s'\n", cell.skin.c_str());
            return 2;
        }
    }

    engine::PlatformOptions options;
    options.title = "Aura Duel contact sheet";
    options.width = kWindowWidth;
    options.height = kWindowHeight;
    options.screenshots.push_back({kShotFrame, out});
    engine::SdlPlatform platform;
    platform.SetPacing(false);
    if (!platform.Open(options)) {
        std::fprintf(stderr, "contact_sheet: %s\n", platform.error().c_str());
        return 1;
    }
    {
        engine::World world;
        platform.Install(world);
        BuildSheet(world, cells, columns, data);
        for (std::int64_t f = 1; f <= kShotFrame; ++f) world.Step();
    }
    platform.Close();
    std::printf("contact_sheet: %s\n", out.c_str());
    return 0;
}
