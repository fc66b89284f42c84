#pragma once

// The browser's side of the frame loop and of storage (emscripten builds only).
//
// The page (pre.js) mounts the data directory on IndexedDB and loads what was stored
// there before the game starts; the game reads and writes it as it would a desktop folder
// (the same atomic writes and damaged-file rules), and the files are written back to
// IndexedDB after every second of play, when the page is hidden and when the game quits.

namespace engine::web {

/// The folder the page mounts on IndexedDB for saves and preferences.
inline constexpr const char* kDataRoot = "/save";

/// Ends a frame: hands control back to the browser and returns when the next fixed step is
/// due (on the display's frames while the page shows, on timers while it is hidden). Also
/// writes changed files back to IndexedDB once a second.
void EndFrame();

/// Writes the data directory back to IndexedDB now (the game is quitting).
void Persist();

}  // namespace engine::web
