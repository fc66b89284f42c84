/*
 * Keeps one table of layer names for the whole program, where a non-empty name belongs to at most
 * one layer, so a lookup by name has a single answer.
 */
#include "engine/physics/LayerNames.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"

namespace engine {
namespace {

using NameTable = std::array<std::string, LayerMask::kLayerCount>;

NameTable MakeDefaultTable() {
    NameTable names;
    names[0] = LayerNames::kDefaultLayerName;
    return names;
}

NameTable& Table() {
    // Built on first use, so static initialisers in other files can already call in.
    static NameTable names = MakeDefaultTable();
    return names;
}

}  // namespace

bool LayerNames::SetName(int layer, std::string_view name) {
    if (layer < 0 || layer >= LayerMask::kLayerCount) {
        Log::Errorf("layer names: layer {} is out of range 0-{}; \"{}\" not set", layer, LayerMask::kLayerCount - 1,
                    name);
        return false;
    }
    // An empty name skips the duplicate check, since many layers may be unnamed; setting one
    // clears the layer's name.
    const int holder = name.empty() ? -1 : NameToLayer(name);
    if (holder >= 0 && holder != layer) {
        Log::Errorf("layer names: \"{}\" already names layer {}; layer {} keeps its name", name, holder, layer);
        return false;
    }
    Table()[static_cast<size_t>(layer)] = std::string(name);
    return true;
}

int LayerNames::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const NameTable& names = Table();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string& LayerNames::LayerToName(int layer) {
    static const std::string kNone;
    if (layer < 0 || layer >= LayerMask::kLayerCount) return kNone;
    // The reference points into the table, so its text changes with a later SetName or Reset; copy
    // it to keep it.
    return Table()[static_cast<size_t>(layer)];
}

void LayerNames::Reset() { Table() = MakeDefaultTable(); }

}  // namespace engine
