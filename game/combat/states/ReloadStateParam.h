#pragma once

// What an outside event tells a running state when it pokes it without an exit/enter pair.
// States that expect a particular kind look for it with dynamic_cast; none is also allowed.
class ReloadStateParam {
public:
    ReloadStateParam() = default;
    virtual ~ReloadStateParam() = default;
};
