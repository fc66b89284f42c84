#pragma once

namespace content {

// The lucky wheel screen, registered as "Views/CasinoView": the wheel with its pointer on the
// left, the featured fighter and the three spin buttons on the right. The weights come from
// content/Economy/CasinoWheel.json.
class CasinoViewPrefab {
public:
    static void Register();
};

}  // namespace content
