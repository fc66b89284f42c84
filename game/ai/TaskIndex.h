#pragma once

// What the computer's brain currently means to do; only the brain reads it. The numbers are fixed.
enum class TaskIndex : int {
    None = 0,
    WantToAtk = 1,
    WantToStrongAtk = 2,
    WantToCounter = 3,
    WantToUltimateMove = 4,
    WantToTransform = 5,
    WantToChargeEnergy = 6,
    WantToNormalMove = 7,
};
