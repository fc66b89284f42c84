#pragma once

#include <functional>

// The curtain the shop screens raise between two views (the global loading curtain). Without a
// curtain in the scene the switch runs at once.
class ShopCurtain {
public:
    // Raises the curtain, then runs callback.
    static void Raise(std::function<void()> callback);
    // Lowers the curtain once the new view is in.
    static void Lower();
};
