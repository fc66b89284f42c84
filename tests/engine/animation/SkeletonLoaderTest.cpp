/*
 * Checks SkeletonLoader from both sides: the shared test skeleton must load into data that matches
 * its JSON, and damaged input must come back with null data and an error that leads with the file
 * name. The damage table starts each case from a fresh copy of the valid JSON, changes one place,
 * turns it back into text and loads that, so the whole error can be compared word for word. Input
 * that is not valid JSON, or cannot be read at all, is tested apart.
 */
#include "engine/animation/SkeletonLoader.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/support/TestSkeleton.h"

namespace {

using nlohmann::json;

// The expected counts and indices mirror the JSON in TestSkeletonJson, so adding or reordering
// bones, slots, skins or events there means updating them here.
TEST(SkeletonLoader, ReadsTheTestSkeleton) {
    const auto data = animtest::LoadTestSkeleton();
    // Fatal, because each line below dereferences the data.
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->name(), "test");
    EXPECT_EQ(data->bones().size(), 3u);
    // Parents are stored as indices into bones(): "hand" is bone 2 and its parent "arm" is bone 1.
    EXPECT_EQ(data->bones()[2].parent, 1);
    EXPECT_EQ(data->slots()[2].blend, engine::BlendMode::Additive);
    EXPECT_EQ(data->skins().size(), 2u);
    // A skin's size counts attachments over all its slots: box, fist, open and halo make 4.
    EXPECT_EQ(data->defaultSkin().size(), 4);
    // A negative index cast to size_t below would become a huge one, so the test stops here if
    // "swing" is not found.
    ASSERT_GE(data->FindAnimation("swing"), 0);
    const auto& swing = data->animations()[static_cast<std::size_t>(data->FindAnimation("swing"))];
    EXPECT_FLOAT_EQ(swing.duration(), 1.f);
    ASSERT_EQ(swing.events().size(), 3u);
    // A timeline event holds an index into eventNames() rather than the name; the middle of the
    // three, at 0.5 s, is the "Hit".
    EXPECT_EQ(data->eventNames()[static_cast<std::size_t>(swing.events()[1].event)], "Hit");
    // The red skin plays its own "sway" where "wave" is asked for; the default skin has no stand-ins.
    const engine::Skin& red = data->skins()[static_cast<std::size_t>(data->FindSkin("red"))];
    EXPECT_EQ(red.AnimationFor(data->FindAnimation("wave")), data->FindAnimation("sway"));
    // "swing" has no entry in the red skin's table, so the lookup hands back the index it was
    // given.
    EXPECT_EQ(red.AnimationFor(data->FindAnimation("swing")), data->FindAnimation("swing"));
    EXPECT_TRUE(data->defaultSkin().animationStandIns().empty());
}

// Each expected text has the form file, path to the key, fault. The comparison is exact, so any
// change to the loader's wording has to be made in this table too.
TEST(SkeletonLoader, ErrorsNameTheFileTheKeyAndTheFault) {
    struct Case {
        const char* what;
        // Edits the case's own copy of the valid skeleton in place.
        std::function<void(json&)> damage;
        std::string expected;
    };
    // Several values sit on a rule's edge. The out-of-order key gets time 0, equal to the key
    // before it, so equal times are refused as well. "hand" does exist as a bone, but after "arm",
    // and a parent must come first. The crossed outline (0,0) (3,2) (3,0) (0,1) has its first and
    // third edges meeting at x = 1. The red box is 4 by 4, so its radius may reach 2 and 3 is too
    // much. "swing" lasts 1 s against 0.5 s for "wave", so it cannot stand in for it.
    const Case cases[] = {
        {"mistyped key time", [](json& j) { j["animations"]["swing"]["bones"]["arm"]["rotate"][1]["time"] = "late"; },
         "test.json: animations.swing.bones.arm.rotate[1].time: expected a number, found a string"},
        {"keys out of order", [](json& j) { j["animations"]["swing"]["bones"]["arm"]["rotate"][1]["time"] = 0; },
         "test.json: animations.swing.bones.arm.rotate[1].time: keys must be in increasing time order"},
        {"key after the end", [](json& j) { j["animations"]["swing"]["events"][2]["time"] = 2; },
         "test.json: animations.swing.events[2].time: time 2 is after the end of the animation (1)"},
        {"missing duration", [](json& j) { j["animations"]["wave"].erase("duration"); },
         "test.json: animations.wave.duration: missing"},
        {"zero duration", [](json& j) { j["animations"]["wave"]["duration"] = 0; },
         "test.json: animations.wave.duration: must be greater than 0"},
        {"undeclared event", [](json& j) { j["animations"]["swing"]["events"][1]["name"] = "Boom"; },
         "test.json: animations.swing.events[1].name: event 'Boom' is not declared in \"events\""},
        {"timeline on unknown bone", [](json& j) { j["animations"]["swing"]["bones"]["tail"] = j["animations"]["swing"]["bones"]["arm"]; },
         "test.json: animations.swing.bones.tail: no bone 'tail'"},
        {"unknown attachment key", [](json& j) { j["animations"]["wave"]["slots"]["hand"]["attachment"][0]["name"] = "palm"; },
         "test.json: animations.wave.slots.hand.attachment[0].name: no skin has an attachment 'palm' for slot 'hand'"},
        {"bad curve", [](json& j) { j["animations"]["swing"]["bones"]["arm"]["rotate"][0]["curve"] = json::array({2, 0, 0.5, 1}); },
         "test.json: animations.swing.bones.arm.rotate[0].curve: bezier x values must lie in [0, 1]"},
        {"parent after child", [](json& j) { j["bones"][1]["parent"] = "hand"; },
         "test.json: bones[1].parent: no bone 'hand' before this one"},
        {"misspelt key", [](json& j) { j["bones"][1]["rotaton"] = 4; },
         "test.json: bones[1].rotaton: unknown field"},
        {"slot on unknown bone", [](json& j) { j["slots"][0]["bone"] = "torso"; },
         "test.json: slots[0].bone: no bone 'torso'"},
        {"setup attachment nobody has", [](json& j) { j["slots"][1]["attachment"] = "claw"; },
         "test.json: slots[1].attachment: no skin has an attachment 'claw' for slot 'hand'"},
        {"bad colour", [](json& j) { j["skins"]["default"]["body"]["box"]["fill"] = "white"; },
         "test.json: skins.default.body.box.fill: expected colour \"rrggbb\" or \"rrggbbaa\""},
        {"crossed polygon", [](json& j) { j["skins"]["default"]["hand"]["open"]["points"] = json::array({0, 0, 3, 2, 3, 0, 0, 1}); },
         "test.json: skins.default.hand.open: shape outline crosses itself"},
        {"radial shading on a concave shape",
         [](json& j) { j["skins"]["default"]["hand"]["open"]["gradient"] = json::parse(R"({"type": "radial", "color": "ffffff", "x": 1, "y": 0.3})"); },
         "test.json: skins.default.hand.open: shape radial shading needs a convex shape"},
        {"outline without width", [](json& j) { j["skins"]["red"]["body"]["box"]["outline"] = "000000"; },
         "test.json: skins.red.body.box.outlineWidth: missing (outline and outlineWidth go together)"},
        {"radius too large", [](json& j) { j["skins"]["red"]["body"]["box"]["radius"] = 3; },
         "test.json: skins.red.body.box.radius: must lie between 0 and half the smaller side"},
        {"none with a shape's keys", [](json& j) { j["skins"]["red"]["hand"]["fist"] = json::parse(R"({"type": "none", "fill": "ffffff"})"); },
         "test.json: skins.red.hand.fist.fill: unknown field"},
        {"stand-in for an unknown skin", [](json& j) { j["skinAnimations"]["blue"] = j["skinAnimations"]["red"]; },
         "test.json: skinAnimations.blue: no skin 'blue'"},
        {"stand-in for an unknown animation", [](json& j) { j["skinAnimations"]["red"]["jump"] = "sway"; },
         "test.json: skinAnimations.red.jump: no animation 'jump'"},
        {"unknown stand-in", [](json& j) { j["skinAnimations"]["red"]["wave"] = "shimmy"; },
         "test.json: skinAnimations.red.wave: no animation 'shimmy'"},
        {"stand-in of another length", [](json& j) { j["skinAnimations"]["red"]["wave"] = "swing"; },
         "test.json: skinAnimations.red.wave: 'swing' lasts 1 s; standing in for 'wave' it must last 0.5 s"},
        {"wrong format", [](json& j) { j["skeleton"]["format"] = 2; },
         "test.json: skeleton.format: unsupported format version (this game reads 1)"},
    };
    for (const Case& c : cases) {
        // Adds the case's label to any failure below, since all cases share the same lines.
        SCOPED_TRACE(c.what);
        // Built anew for each case: damage left over from an earlier one could be reported first
        // and hide the fault under test.
        json j = animtest::TestSkeletonJson();
        c.damage(j);
        // Going through text runs the parser as well as the checks. The name passed here is the
        // prefix of each expected error.
        const engine::SkeletonLoadResult r = engine::SkeletonLoader::LoadString(j.dump(), "test.json");
        EXPECT_EQ(r.data, nullptr);
        EXPECT_EQ(r.error, c.expected);
    }
}

// Only the start of these two parse errors is compared, by rfind(prefix, 0) == 0, because the rest
// is detail on the syntax fault that the test does not pin down.
TEST(SkeletonLoader, UnreadableInputNamesTheFile) {
    // The text ends just inside the array, so the path names bones[0], the element that was about
    // to be read.
    const auto broken = engine::SkeletonLoader::LoadString("{\"bones\": [", "content/skeletons/broken.json");
    EXPECT_EQ(broken.data, nullptr);
    EXPECT_EQ(broken.error.rfind("content/skeletons/broken.json: bones[0]: not valid JSON: ", 0), 0u) << broken.error;
    // 1e999 is well-formed JSON but far beyond the range of a double (about 1.8e308), so the
    // parser itself fails, and the path must still lead to the field.
    const auto huge = engine::SkeletonLoader::LoadString(R"({"bones": [{"name": "root", "x": 1e999}]})", "huge.json");
    EXPECT_EQ(huge.data, nullptr);
    EXPECT_EQ(huge.error.rfind("huge.json: bones[0].x: not valid JSON: number overflow", 0), 0u) << huge.error;

    // LoadFile uses the path it was given as the file name in the error.
    const auto missing = engine::SkeletonLoader::LoadFile("/nonexistent/skeletons/ghost.json");
    EXPECT_EQ(missing.data, nullptr);
    EXPECT_EQ(missing.error, "/nonexistent/skeletons/ghost.json: cannot read the file");
}

}  // namespace
