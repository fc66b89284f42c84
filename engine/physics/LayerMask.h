#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// A set of physics layers (0-31) as a bit mask: bit n set means layer n is seen by a query.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    /// The empty mask: a query with it sees nothing.
    constexpr LayerMask() = default;
    /// A mask from its bits, as authored content stores it.
    constexpr explicit LayerMask(std::uint32_t bits) : bits_(bits) {}
    /// Every layer.
    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }

    /// The mask of these layer numbers; a number outside 0-31 is reported and left out.
    static LayerMask GetMask(std::initializer_list<int> layers);
    /// The mask of these layer names (see LayerNames); an unknown name is reported and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> layerNames);

    /// True when the layer is in the mask; false for numbers outside 0-31.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && ((bits_ >> static_cast<unsigned>(layer)) & 1u) != 0;
    }
    /// The raw bits.
    constexpr std::uint32_t value() const { return bits_; }
    /// True when no layer is in the mask.
    constexpr bool empty() const { return bits_ == 0; }

    /// The union of two masks.
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return LayerMask(a.bits_ | b.bits_); }
    friend constexpr bool operator==(LayerMask a, LayerMask b) = default;

private:
    std::uint32_t bits_ = 0;
};

}  // namespace engine
