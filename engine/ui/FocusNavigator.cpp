/*
 * Moves a framed focus among the buttons of one scope object, so the UI can be used without a
 * pointer. On each Tick, Refresh settles the scope and a valid focus, the held axis becomes single
 * steps, at most one of submit, back and cancel is handled, and the frame pulses. Move, Submit and
 * Back refresh first as well, so they can be called outside Tick. All of it works on one shared
 * state, which also remembers the last focused button of each scope.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

constexpr Color kFrameColor = Color::FromBytes(255, 214, 90);
constexpr float kPulseSpeed = 5.f;    // radians per real second
constexpr float kPulseDepth = 0.35f;  // share of the alpha the pulse takes away
constexpr float kSidewaysWeight = 2.f;
constexpr float kAheadEpsilon = 1.f;  // canvas units a candidate must lie ahead

struct Memory {
    Ref<GameObject> scope;
    Ref<Button> button;
};

// The scope is the one the last Refresh settled on, and the focus is judged against it. The last
// three fields drive the key repeat in Tick.
struct State {
    FocusNavigator::ScopeProvider provider;
    FocusNavigator::BackFallback fallback;
    Ref<GameObject> scope;
    Ref<Button> focused;
    std::vector<Memory> memory;
    glm::ivec2 held{0, 0};
    float heldFor = 0.f;
    float sinceRepeat = 0.f;
};

State& S() {
    static State state;
    return state;
}

bool InScope(const GameObject& object, const GameObject& scope) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (o == &scope) return true;
    }
    return false;
}

bool Usable(const Button& b) { return b.isActiveAndEnabled() && b.IsInteractable(); }

std::vector<Button*> UsableButtons(GameObject& scope) {
    std::vector<Button*> all;
    scope.GetComponentsInChildren<Button>(all);
    std::erase_if(all, [](Button* b) { return !Usable(*b); });
    return all;
}

glm::vec2 Center(const Button& b) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(&b.transform())) {
        // Uses the centre and not the transform's position, so buttons with different pivots are
        // compared alike.
        const glm::vec3 c = rect->worldCenter();
        return {c.x, c.y};
    }
    const glm::vec3 p = b.transform().position();
    return {p.x, p.y};
}

// Keeps only letters, in lower case: "Btn_Close (2)" becomes "btnclose", so numbering and
// punctuation do not hide the ending.
std::string Letters(std::string_view name) {
    std::string out;
    for (const char c : name) {
        if (std::isalpha(static_cast<unsigned char>(c))) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

GameObject* FrameOf(Button& b, bool create) {
    // The frame is found again by its name, so a button gets one on its first focus and reuses it
    // from then on.
    if (Transform* t = b.transform().Find(FocusNavigator::kFrameName)) return &t->gameObject();
    if (!create) return nullptr;
    GameObject* frame = b.gameObject().AddChild(FocusNavigator::kFrameName);
    auto* rect = frame->AddComponent<RectTransform>();
    rect->Stretch();
    const float out = FocusNavigator::kFrameOutset;
    const float w = FocusNavigator::kFrameWidth;
    // Negative at the lower corner and positive at the upper one, so the frame reaches past the
    // button on all four sides.
    rect->SetOffsetMin({-out, -out});
    rect->SetOffsetMax({out, out});
    struct Edge {
        const char* name;
        glm::vec2 anchorMin, anchorMax, offsetMin, offsetMax;
    };
    // Each strip is anchored along one side of the frame and grows inwards by w: the top one spans
    // the full width at height 1 and reaches from w below that line up to it.
    const Edge edges[] = {
        {"Top", {0.f, 1.f}, {1.f, 1.f}, {0.f, -w}, {0.f, 0.f}},
        {"Bottom", {0.f, 0.f}, {1.f, 0.f}, {0.f, 0.f}, {0.f, w}},
        {"Left", {0.f, 0.f}, {0.f, 1.f}, {0.f, 0.f}, {w, 0.f}},
        {"Right", {1.f, 0.f}, {1.f, 1.f}, {-w, 0.f}, {0.f, 0.f}},
    };
    for (const Edge& e : edges) {
        GameObject* edge = frame->AddChild(e.name);
        auto* er = edge->AddComponent<RectTransform>();
        er->SetAnchors(e.anchorMin, e.anchorMax);
        er->SetOffsetMin(e.offsetMin);
        er->SetOffsetMax(e.offsetMax);
        auto* image = edge->AddComponent<Image>();
        image->SetColor(kFrameColor);
        // Otherwise a tap on a strip would count as a hit and climb to the button, widening its
        // tap area by the outset.
        image->SetRaycastTarget(false);
    }
    return frame;
}

void ShowFrame(Button* b, bool on) {
    if (!b) return;
    // The flag doubles as create, so hiding does not build a frame for a button that has none.
    if (GameObject* frame = FrameOf(*b, on)) {
        // Last among its siblings means drawn over the button's other children, including those
        // added since the frame was built.
        if (on) frame->transform().SetAsLastSibling();
        frame->SetActive(on);
    }
}

void Remember(GameObject* scope, Button* b) {
    if (!scope) return;
    State& s = S();
    // Drops entries whose scope is gone, or the list would grow with each screen that is
    // destroyed.
    std::erase_if(s.memory, [](const Memory& m) { return !m.scope; });
    for (Memory& m : s.memory) {
        if (m.scope.Get() == scope) {
            m.button = b;
            return;
        }
    }
    s.memory.push_back({scope, b});
}

Button* Remembered(GameObject* scope) {
    for (const Memory& m : S().memory) {
        if (m.scope.Get() == scope) return m.button.Get();
    }
    return nullptr;
}

Button* DefaultIn(GameObject& scope) {
    const std::vector<Button*> usable = UsableButtons(scope);
    // The remembered button may have been disabled or moved out of the scope since, so it is
    // tested again before it wins over the first usable one.
    if (Button* r = Remembered(&scope); r && Usable(*r) && InScope(r->gameObject(), scope)) return r;
    // Back buttons are passed over so that a new screen does not start on its way out; one is
    // chosen only when nothing else is usable.
    for (Button* b : usable) {
        if (!FocusNavigator::IsBackButton(*b)) return b;
    }
    return usable.empty() ? nullptr : usable.front();
}

void Pulse() {
    Button* b = S().focused.Get();
    if (!b) return;
    GameObject* frame = FrameOf(*b, false);
    if (!frame) return;
    // The sine term runs from 0 to 2, so the alpha swings between 1 and 0.65.
    const float a = 1.f - kPulseDepth * 0.5f * (1.f + std::sin(Time::unscaledTime() * kPulseSpeed));
    for (const auto& edge : frame->children()) {
        if (auto* image = edge->GetComponent<Image>()) image->SetAlpha(a);
    }
}

glm::ivec2 HeldDirection() {
    // Names are looked up once: their ids stay the same for the whole run.
    static const InputId horizontal = VirtualInput::Id("Horizontal");
    static const InputId vertical = VirtualInput::Id("Vertical");
    const float x = VirtualInput::GetAxis(horizontal);
    const float y = VirtualInput::GetAxis(vertical);
    glm::ivec2 d{0, 0};
    // The stronger axis wins and a tie goes to horizontal, so the result is never diagonal.
    if (std::abs(x) >= FocusNavigator::kAxisThreshold && std::abs(x) >= std::abs(y)) d.x = x > 0.f ? 1 : -1;
    else if (std::abs(y) >= FocusNavigator::kAxisThreshold) d.y = y > 0.f ? 1 : -1;
    return d;
}

}  // namespace

void FocusNavigator::SetScopeProvider(ScopeProvider provider) { S().provider = std::move(provider); }
void FocusNavigator::SetBackFallback(BackFallback fallback) { S().fallback = std::move(fallback); }
Button* FocusNavigator::focused() { return S().focused.Get(); }
GameObject* FocusNavigator::scope() { return S().scope.Get(); }

// Does not test whether the button is usable or in the scope; the next Refresh replaces one that
// is not. Passing null hides the frame but leaves the scope's remembered button alone.
void FocusNavigator::Focus(Button* button) {
    State& s = S();
    Button* old = s.focused.Get();
    if (old != button) ShowFrame(old, false);
    s.focused = button;
    if (!button) return;
    ShowFrame(button, true);
    Remember(s.scope.Get(), button);
    // A button in a scroll list scrolls into view.
    for (GameObject* o = button->gameObject().parent(); o; o = o->parent()) {
        if (auto* list = o->GetComponent<ScrollRect>()) {
            if (const auto* rect = dynamic_cast<const RectTransform*>(&button->transform())) list->ScrollIntoView(*rect);
            // Only the nearest scroll list moves; lists further up are left as they are.
            break;
        }
    }
}

bool FocusNavigator::Move(glm::vec2 direction) {
    Refresh();
    State& s = S();
    GameObject* scope = s.scope.Get();
    Button* from = s.focused.Get();
    if (!scope || !from) return false;
    // A zero direction is kept as it is to avoid dividing by zero. No button then counts as ahead,
    // and the move returns false.
    const glm::vec2 dir = glm::length(direction) > 0.f ? direction / glm::length(direction) : direction;
    const glm::vec2 origin = Center(*from);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : UsableButtons(*scope)) {
        if (b == from) continue;
        const glm::vec2 v = Center(*b) - origin;
        const float ahead = v.x * dir.x + v.y * dir.y;
        if (ahead < kAheadEpsilon) continue;
        const float sideways = std::abs(v.x * dir.y - v.y * dir.x);
        // Lower is better, and distance to the side costs double. Moving right, a button 100 units
        // straight ahead scores 100, while one 60 ahead and 30 up scores 60 + 2 * 30 = 120, so the
        // farther but straighter one wins.
        const float score = ahead + kSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    if (!best) return false;
    Focus(best);
    return true;
}

bool FocusNavigator::Submit() {
    Refresh();
    Button* b = S().focused.Get();
    return b && b->Press();
}

bool FocusNavigator::IsBackButton(const Button& button) {
    if (button.isBackButton()) return true;
    const std::string name = Letters(button.gameObject().name());
    // "btnno" has to be the whole name: "no" as an ending would also catch words such as "piano".
    return EndsWith(name, "back") || EndsWith(name, "close") || EndsWith(name, "cancel") || name == "btnno";
}

Button* FocusNavigator::BackButtonIn(GameObject& scope) {
    // Two passes, so a button marked as a back button wins over one that only has a matching name,
    // whatever their order.
    for (Button* b : UsableButtons(scope)) {
        if (b->isBackButton()) return b;
    }
    for (Button* b : UsableButtons(scope)) {
        if (IsBackButton(*b)) return b;
    }
    return nullptr;
}

bool FocusNavigator::Back(bool withFallback) {
    Refresh();
    State& s = S();
    GameObject* scope = s.scope.Get();
    if (scope) {
        // A back button that is found settles the call; the fallback is not tried, whatever Press
        // returns.
        if (Button* b = BackButtonIn(*scope)) return b->Press();
    }
    if (!withFallback || !s.fallback) return false;
    // Runs a copy, because the fallback may call SetBackFallback or Reset and so destroy the
    // stored function while it is executing.
    const BackFallback fallback = s.fallback;
    fallback(scope);
    return true;
}

void FocusNavigator::NotePointerPress(Button& button) {
    GameObject* scope = S().scope.Get();
    // Presses outside the current scope leave the focus where it is.
    if (scope && InScope(button.gameObject(), *scope)) Focus(&button);
}

void FocusNavigator::Refresh() {
    State& s = S();
    GameObject* scope = s.provider ? s.provider() : nullptr;
    if (scope && !scope->activeInHierarchy()) scope = nullptr;
    if (scope != s.scope.Get()) {
        // The old frame has to be hidden before the reference to its button is dropped, or it
        // would stay visible.
        ShowFrame(s.focused.Get(), false);
        s.focused.Reset();
        // Set before a new button is focused, since Focus files the button under this scope.
        s.scope = scope;
    }
    // Also needed when the scope object was destroyed: its reference then reads as null already,
    // so the comparison above sees no change.
    if (!scope) {
        ShowFrame(s.focused.Get(), false);
        s.focused.Reset();
        return;
    }
    Button* f = s.focused.Get();
    // A focus that is still valid is kept; otherwise the default takes over, which is null when
    // the scope has no usable button.
    if (!f || !Usable(*f) || !InScope(f->gameObject(), *scope)) Focus(DefaultIn(*scope));
}

void FocusNavigator::Tick() {
    State& s = S();
    Refresh();
    const glm::ivec2 d = HeldDirection();
    // Real time, so key repeat goes on in menus that stop the game's clock.
    const float dt = Time::unscaledDeltaTime();
    bool step = false;
    if (d != s.held) {
        s.held = d;
        s.heldFor = 0.f;
        s.sinceRepeat = 0.f;
        // A new direction steps at once, while letting go only restarts the timers.
        step = d != glm::ivec2{0, 0};
    } else if (d != glm::ivec2{0, 0}) {
        s.heldFor += dt;
        s.sinceRepeat += dt;
        // Both timers start with the first step, so the first repeat waits for the longer of the
        // two. After that heldFor stays past its delay and only the interval counts.
        if (s.heldFor >= kRepeatDelay && s.sinceRepeat >= kRepeatInterval) {
            s.sinceRepeat = 0.f;
            step = true;
        }
    }
    if (step && s.scope) Move(glm::vec2(d));
    static const InputId submit = VirtualInput::Id(kSubmitButton);
    static const InputId back = VirtualInput::Id(kBackButton);
    static const InputId cancel = VirtualInput::Id(kCancelButton);
    // One action a frame, with submit first. Back may use the fallback, while cancel only presses
    // a back button in the scope.
    if (VirtualInput::GetButtonDown(submit)) {
        Submit();
    } else if (VirtualInput::GetButtonDown(back)) {
        Back(true);
    } else if (VirtualInput::GetButtonDown(cancel)) {
        Back(false);
    }
    Pulse();
}

// Each call adds another system, so call it once per world; a second one would run Tick twice a
// frame.
void FocusNavigator::Install(World& world) { world.AddSystem(FramePhase::Input, [] { Tick(); }); }

// Drops the provider and the fallback too. Until a provider is set again, Refresh finds no scope
// and nothing can be focused through it.
void FocusNavigator::Reset() {
    State& s = S();
    s = State{};
}

}  // namespace engine
