#pragma once

namespace content {

// The arenas, registered as "Map/<prefab>" under the prefab names of the battle-map table.
class ArenaPrefabs {
public:
    static void Register();
};

}  // namespace content
