#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The names of the 32 physics layers, set up by the game's content ("Player", "Enemy", ...).
/// Layer 0 is named "Default" until content says otherwise. Main thread only.
class LayerNames {
public:
    static constexpr const char* kDefaultLayerName = "Default";

    /// Names a layer; an empty name clears it. Refused with an error line (false) when the layer
    /// is outside 0-31 or another layer already has the name.
    static bool SetName(int layer, std::string_view name);
    /// The layer with this name, or -1 when none has it.
    static int NameToLayer(std::string_view name);
    /// The name of a layer; empty when it has none or the number is outside 0-31.
    static const std::string& LayerToName(int layer);
    /// Forgets every name but "Default" on layer 0.
    static void Reset();
};

}  // namespace engine
