/*
 * Supplies the animation tests with one shared skeleton, either as JSON that a test may alter
 * before loading or as data already loaded. Both come from the same literal, and the loaded form
 * goes through SkeletonLoader like any other skeleton. Tests rely on its exact names, order, sizes
 * and times, so an edit here can change what they expect.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonLoader.h"

namespace animtest {

// A small skeleton exercising every feature the runtime has: a bone chain, two skins, shapes of
// each kind, a one-second "swing" with events at its start, middle and end, a slot-keyed "wave",
// "blend" with a long mix-in, and "sway", which the red skin plays in place of "wave".
inline nlohmann::json TestSkeletonJson() {
    // Parsed on each call, so a caller can damage its copy without touching another's. The content
    // has to keep the loader's own rules: a bone comes after its parent, key times increase and
    // stay within the duration, and "sway" lasts 0.5 s like the "wave" it stands in for.
    return nlohmann::json::parse(R"({
  "skeleton": {"format": 1, "name": "test"},
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 90, "length": 5},
    {"name": "hand", "parent": "arm", "x": 5}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "box", "color": "ff8080ff"},
    {"name": "hand", "bone": "hand", "attachment": "fist"},
    {"name": "glow", "bone": "root", "blend": "additive"}
  ],
  "events": ["Hit", "Step"],
  "skins": {
    "default": {
      "body": {"box": {"type": "rect", "width": 2, "height": 2, "fill": "ffffff"}},
      "hand": {
        "fist": {"type": "ellipse", "width": 1, "height": 1, "fill": "ff0000", "outline": "000000", "outlineWidth": 0.2},
        "open": {"type": "polygon", "points": [0, 0, 2, 0, 2, 1, 1, 0.5, 0, 1], "fill": "00ff00"}
      },
      "glow": {"halo": {"type": "ellipse", "width": 6, "height": 6, "fill": "ffffff80",
                        "gradient": {"type": "radial", "color": "ffffffff"}}}
    },
    "red": {
      "body": {"box": {"type": "rect", "width": 4, "height": 4, "radius": 1, "fill": "ff0000"}}
    }
  },
  "animations": {
    "swing": {
      "duration": 1,
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
      "events": [{"time": 0, "name": "Step"}, {"time": 0.5, "name": "Hit"}, {"time": 1, "name": "Step"}]
    },
    "wave": {
      "duration": 0.5,
      "bones": {"hand": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 0.4, "x": 3, "y": -1}]}},
      "slots": {"hand": {"attachment": [{"time": 0.25, "name": "open"}],
                         "color": [{"time": 0, "color": "ffffffff"}, {"time": 0.5, "color": "ffffff00"}]},
                "glow": {"attachment": [{"time": 0, "name": "halo"}]}}
    },
    "blend": {
      "duration": 1,
      "mixIn": 0.5,
      "bones": {"arm": {"rotate": [{"time": 0, "angle": -90}],
                        "scale": [{"time": 0, "x": 2, "y": 2}]}}
    },
    "sway": {
      "duration": 0.5,
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.3, "angle": 45}, {"time": 0.5, "angle": 0}]}}
    }
  },
  "skinAnimations": {"red": {"wave": "sway"}}
})");
}

inline std::shared_ptr<const engine::SkeletonData> LoadTestSkeleton() {
    // The name "test.json" appears only in error texts, as no file is opened.
    const engine::SkeletonLoadResult r = engine::SkeletonLoader::LoadString(TestSkeletonJson().dump(), "test.json");
    // Reports the loader's message but does not stop the test: on failure the caller still
    // receives the result's data pointer, so a test that wants to end cleanly asserts that it is
    // not null.
    EXPECT_EQ(r.error, "");
    return r.data;
}

}  // namespace animtest
