// The skills' pictures when nobody would see them (a headless sim): blank stand-ins with every
// measure of the painted ones, and the painted ones again once pictures are seen.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/content/UnseenPictures.h"
#include "game/content/skills/SkillArt.h"
#include "game/content/skills/SkillPrefabs.h"

namespace {

using content::SkillArt;
using Picture = std::function<std::shared_ptr<engine::Sprite>(const content::EnergyPalette&)>;

TEST(SkillArt, UnseenPicturesAreBlankWithThePaintedOnesMeasuresAndThePaintedOnesComeBack) {
    const std::vector<std::pair<std::string, Picture>> pictures = {
        {"BlastOrb", SkillArt::BlastOrb},     {"BlastTrail", SkillArt::BlastTrail}, {"CounterOrb", SkillArt::CounterOrb},
        {"BeamStart", SkillArt::BeamStart},   {"BeamBody", SkillArt::BeamBody},     {"BeamHead", SkillArt::BeamHead},
        {"FingerStart", SkillArt::FingerStart}, {"FingerBody", SkillArt::FingerBody}, {"FingerTip", SkillArt::FingerTip},
    };
    const content::EnergyPalette& palette = content::SkillPrefabs::Palettes()[0];
    ASSERT_FALSE(content::UnseenPictures::on());
    for (const auto& [name, make] : pictures) {
        SCOPED_TRACE(name);
        const std::shared_ptr<engine::Sprite> painted = make(palette);
        std::shared_ptr<engine::Sprite> blank;
        {
            const content::UnseenPictures::Scope unseen;
            blank = make(palette);
        }
        ASSERT_TRUE(painted && blank && painted->texture() && blank->texture());
        EXPECT_EQ(blank->texture()->width(), painted->texture()->width());
        EXPECT_EQ(blank->texture()->height(), painted->texture()->height());
        EXPECT_EQ(blank->pixelsPerUnit(), painted->pixelsPerUnit());
        EXPECT_EQ(blank->pivot(), painted->pivot());
        const auto pixels = blank->texture()->pixels();
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t b) { return b == 0; }));
        const auto paint = painted->texture()->pixels();
        EXPECT_TRUE(std::any_of(paint.begin(), paint.end(), [](std::uint8_t b) { return b != 0; }));
        EXPECT_EQ(make(palette), painted) << "seen again, the painted picture is the one kept";
    }
    EXPECT_FALSE(content::UnseenPictures::on());
}

}  // namespace
