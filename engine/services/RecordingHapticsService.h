#pragma once

#include <vector>

#include "engine/services/IHapticsService.h"

namespace engine {

/// A test double that remembers every haptics request, in order, exactly as it was made.
class RecordingHapticsService final : public IHapticsService {
public:
    enum class Kind { LightImpact, Vibrate, Cancel };
    /// One request; duration and amplitude are only set for Vibrate.
    struct Call {
        Kind kind = Kind::LightImpact;
        int milliseconds = 0;
        int amplitude = 0;
        bool operator==(const Call&) const = default;
    };

    void LightImpact() override;
    void Vibrate(int milliseconds, int amplitude) override;
    void Cancel() override;

    /// Every request so far, oldest first.
    const std::vector<Call>& Calls() const { return calls_; }
    /// Forgets the requests so far.
    void Clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};

}  // namespace engine
