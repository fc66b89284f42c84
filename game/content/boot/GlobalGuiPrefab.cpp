/*
 * Builds one canvas with two full-screen overlays: a loading screen with a progress bar, and a
 * plain curtain. Each overlay gets a CanvasGroup at alpha 0, has its parts wired into its own
 * component and is then switched off. The GlobalGUI on the root keeps pointers to both components,
 * so they can be reached through it.
 */
#include "game/content/boot/GlobalGuiPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/boot/UiBuild.h"
#include "game/core/GlobalData.h"
#include "game/core/GlobalGUI.h"
#include "game/core/LoadMainMenu.h"
#include "game/core/LoadUIView.h"

namespace content {
namespace {

constexpr glm::vec2 kBarSize{640.0f, 20.0f};        // canvas units
constexpr glm::vec2 kBarOffset{0.0f, -150.0f};      // canvas units
constexpr glm::vec2 kPercentOffset{0.0f, -195.0f};  // canvas units
constexpr glm::vec2 kTitleOffset{0.0f, 60.0f};      // canvas units
constexpr glm::vec2 kTaglineOffset{0.0f, -10.0f};   // canvas units
constexpr glm::vec2 kWideLine{1000.0f, 90.0f};      // canvas units

LoadMainMenu& BuildLoadingScreen(engine::GameObject& root) {
    engine::GameObject& screen = UiBuild::Stretched(root, "LoadMainMenu");
    engine::CanvasGroup* group = screen.AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    UiBuild::Fill(screen, UiBuild::kBackdrop);
    UiBuild::Label(screen, "Title", "AURA DUEL", UiBuild::kTitleSize, kWideLine, kTitleOffset, UiBuild::kAccent)
        .SetFontStyle(engine::FontStyle::Bold);
    UiBuild::Label(screen, "Tagline", "Loading the arena", UiBuild::kBodySize, kWideLine, kTaglineOffset,
                   UiBuild::kTextQuiet);
    // The track and the fill share one size and position; the track is added first so that it lies
    // behind.
    engine::GameObject& back = UiBuild::Centered(screen, "ProgressBack", kBarSize, kBarOffset);
    UiBuild::Fill(back, UiBuild::kPanel);
    engine::GameObject& fill = UiBuild::Centered(screen, "LoadingImage", kBarSize, kBarOffset);
    // Starts fully transparent as well as empty, so raising the fill amount alone would show
    // nothing; the alpha has to go up too.
    engine::Image& bar = UiBuild::Fill(fill, UiBuild::kAccent.WithAlpha(0.0f));
    // Filled from the left, the bar shows a share of its width: an amount of 0.25 shows 160 of the
    // 640 units.
    bar.SetType(engine::Image::Type::Filled);
    bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar.SetFillOrigin(engine::Image::Left);
    bar.SetFillAmount(0.0f);
    engine::Text& percent =
        UiBuild::Label(screen, "progressTx", "0%", UiBuild::kBodySize, kWideLine, kPercentOffset, UiBuild::kText);
    LoadMainMenu* loading = screen.AddComponent<LoadMainMenu>();
    loading->canv = group;
    loading->progressTx = &percent;
    loading->LoadingImage = &bar;
    // Switched off last, once the component has its group, text and bar.
    screen.SetActive(false);
    return *loading;
}

LoadUIView& BuildCurtain(engine::GameObject& root) {
    engine::GameObject& curtain = UiBuild::Stretched(root, "LoadUIView");
    engine::CanvasGroup* group = curtain.AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    UiBuild::Fill(curtain, UiBuild::kBackdrop);
    LoadUIView* view = curtain.AddComponent<LoadUIView>();
    view->canv = group;
    curtain.SetActive(false);
    return *view;
}

}  // namespace

std::unique_ptr<engine::GameObject> GlobalGuiPrefab::Build() {
    auto root = UiBuild::StretchedRoot(kName);
    // The explicit order puts this canvas over the menu canvas, which is built without setting
    // one.
    root->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    root->AddComponent<GlobalData>();
    GlobalGUI* gui = root->AddComponent<GlobalGUI>();
    gui->loadMainMenu = &BuildLoadingScreen(*root);
    gui->loadUIView = &BuildCurtain(*root);
    gui->GrayscaleMaterial = engine::Material::Grayscale();
    return root;
}

}  // namespace content
