/*
 * Packs one frame of the fight controls into a FightInputFrame, and writes such a frame back over
 * the virtual input. Read and Force walk the same id table with the same bit layout, so a change
 * to one must be made in the other. Neither keeps any state between calls beyond those ids.
 */
#include "game/sim/FightInput.h"

#include <bit>

#include "engine/input/VirtualInput.h"

namespace content {
namespace {

struct ControlIds {
    std::array<engine::InputId, FightInput::kButtons> buttons{};
    engine::InputId horizontal;
    engine::InputId vertical;
};

// Looked up once: registered names keep their ids for the whole process.
const ControlIds& Ids() {
    // Filled on the first Read or Force, not at program start.
    static const ControlIds ids = [] {
        ControlIds out;
        for (int b = 0; b < FightInput::kButtons; ++b) {
            out.buttons[static_cast<size_t>(b)] = engine::VirtualInput::Id(FightInput::kButtonNames[static_cast<size_t>(b)]);
        }
        out.horizontal = engine::VirtualInput::Id("Horizontal");
        out.vertical = engine::VirtualInput::Id("Vertical");
        return out;
    }();
    return ids;
}

// The highest index used is 3 * 9 - 1 = 26, which fits in the 32 bits.
constexpr std::uint32_t Bit(int index) { return 1u << index; }

}  // namespace

bool FightInputFrame::operator==(const FightInputFrame& other) const {
    // Comparing bits also makes a NaN equal to itself, which float comparison would not.
    return buttons == other.buttons && std::bit_cast<std::uint32_t>(horizontal) == std::bit_cast<std::uint32_t>(other.horizontal) &&
           std::bit_cast<std::uint32_t>(vertical) == std::bit_cast<std::uint32_t>(other.vertical);
}

FightInputFrame FightInput::Read() {
    const ControlIds& ids = Ids();
    FightInputFrame frame;
    for (int b = 0; b < kButtons; ++b) {
        const engine::InputId id = ids.buttons[static_cast<size_t>(b)];
        // CHARGE is button 1: held and just pressed sets bits 1 and 10, so buttons becomes 2 +
        // 1024 = 1026.
        if (engine::VirtualInput::GetButton(id)) frame.buttons |= Bit(b);
        if (engine::VirtualInput::GetButtonDown(id)) frame.buttons |= Bit(kButtons + b);
        if (engine::VirtualInput::GetButtonUp(id)) frame.buttons |= Bit(2 * kButtons + b);
    }
    frame.horizontal = engine::VirtualInput::GetAxis(ids.horizontal);
    frame.vertical = engine::VirtualInput::GetAxis(ids.vertical);
    return frame;
}

void FightInput::Force(const FightInputFrame& frame) {
    const ControlIds& ids = Ids();
    for (int b = 0; b < kButtons; ++b) {
        // Buttons with no bit set are overridden too, with three false flags.
        engine::VirtualInput::OverrideButton(ids.buttons[static_cast<size_t>(b)],
                                             {(frame.buttons & Bit(b)) != 0, (frame.buttons & Bit(kButtons + b)) != 0,
                                              (frame.buttons & Bit(2 * kButtons + b)) != 0});
    }
    engine::VirtualInput::OverrideAxis(ids.horizontal, frame.horizontal);
    engine::VirtualInput::OverrideAxis(ids.vertical, frame.vertical);
}

}  // namespace content
