#pragma once

// Which state a fighter is in, as other rules ask it; the numbers are fixed. The dead and win
// states report NullStateID, so a fallen or celebrating fighter counts as being in no state.
enum class StateID : int {
    NullStateID = 0,
    IdleStateID = 1,
    MoveStateID = 2,
    BlockStateID = 3,
    ChargeEnergyStateID = 4,
    DashStateID = 5,
    AtkComboStateID = 6,
    SuperMoveStateID = 7,
    NormalMoveStateID = 8,
    CounterStateID = 9,
    UltimateMoveStateID = 10,
    HitNormalStateID = 11,
    HitHardStateID = 12,
};
