#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceHandle.h"
#include "game/core/SingletonMono.h"
#include "game/ui/View.h"
#include "game/data/ViewIndex.h"
#include "game/ui/ViewParams.h"

namespace engine {
class SpawnPool;
}

// Shows exactly one view at a time. A switch walks the old view out and returns it to the pool
// named "ViewManager", spawns the new one, sets it up off-screen, moves it on screen and walks it
// in, then runs the switch's callback. A switch during a transition cancels it where it stands.
// A history stack makes a switch to the view one came from count as going back. The manager
// also runs the first-run preference initialisation and carries the preference counters'
// accessors. It must start with the persistent objects at boot, before the first switch.
class ViewManager : public SingletonMono<ViewManager> {
public:
    static constexpr const char* kPoolName = "ViewManager";
    static constexpr const char* kNotFound = "[ViewManager] Not found ";

    // Preference keys of the counters.
    static constexpr const char* LOCK_CHARACTER = "LOCK CHARACTER";
    static constexpr const char* ADS_11 = "ADS_0";
    static constexpr const char* ADS_12 = "ADS_1";
    static constexpr const char* ADS_13 = "ADS_2";
    static constexpr const char* ADS_17 = "ADS_3";
    static constexpr const char* ADS_19 = "ADS_4";
    static constexpr const char* ADS_24 = "ADS_5";
    static constexpr const char* MAXADS_11 = "MAXADS_0";
    static constexpr const char* MAXADS_12 = "MAXADS_1";
    static constexpr const char* MAXADS_13 = "MAXADS_2";
    static constexpr const char* MAXADS_17 = "MAXADS_3";
    static constexpr const char* MAXADS_19 = "MAXADS_4";
    static constexpr const char* MAXADS_24 = "MAXADS_5";
    static constexpr const char* QUESTS_0 = "QUESTS_0";
    static constexpr const char* QUESTS_1 = "QUESTS_1";
    static constexpr const char* QUESTS_2 = "QUESTS_2";
    static constexpr const char* QUESTS_3 = "QUESTS_3";
    static constexpr const char* QUESTS_4 = "QUESTS_4";
    static constexpr const char* QUESTS_5 = "QUESTS_5";
    static constexpr const char* QUESTS_6 = "QUESTS_6";
    static constexpr const char* TRYCHARACTER = "TRY_CHARACTER";
    static constexpr const char* TRYCHARACTER1 = "TRY_CHARACTER";
    static constexpr const char* COUNT_ADS = "COUNTADS";
    static constexpr const char* kFirstRunKey = "ISGAMESTART";
    static constexpr const char* kLevelStoryKey = "LEVELSTORY";

    // The index asked for by the latest switch.
    ViewIndex currentViewIndex = ViewIndex::EmptyView;
    // Local position of a view waiting off-screen, and of the shown view.
    glm::vec3 standByPos{-1000000.0f, 0.0f, 0.0f};
    glm::vec3 originPos{0.0f, 0.0f, 0.0f};

    // Set when the first manager wakes.
    static inline engine::Ref<ViewManager> Instance;
    // The history: indexes of the views left, the latest at the end. Survives scene loads.
    static inline std::vector<ViewIndex> stackView;

    // Switches with no parameters and no callback.
    static void SwitchView(ViewIndex viewID);
    // Switches and runs callback once the new view has walked in.
    static void SwitchView(ViewIndex viewID, std::function<void()> callback);
    static void SwitchView(ViewIndex viewID, std::shared_ptr<const ViewParams> viewParams,
                           std::function<void()> callback);
    // Switches to the blank view.
    static void SwitchView(std::function<void()> callback);
    // Starts a new history, then switches.
    static void BackEmptyWithView(ViewIndex viewID, std::shared_ptr<const ViewParams> viewParams,
                                  std::function<void()> callback);
    // Goes back to the view on top of the history. With an empty history nothing happens (one
    // error line).
    static void SwitchPrevious(std::shared_ptr<const ViewParams> viewParams, std::function<void()> callback);
    // Asks the view on screen to redraw.
    static void RefreshView();
    // True when a view object is pooled for this index, so a switch to it can show something.
    static bool HasView(ViewIndex viewID);

    // The view on screen, or nullptr.
    View* currentView() const { return currentView_.Get(); }
    // The view spawned and set up, waiting to walk in, or nullptr.
    View* nextView() const { return nextView_.Get(); }
    // True once the start-up sequence has taken the pool and made its first switch.
    bool initialized() const { return initialized_; }

    void Awake() override;
    void Start() override;
    // Start-up: at the end of the first frame take the pool and show the requested view.
    engine::Sequence Init();
    // Spawns the requested view, sets it up off-screen and starts its walk-in.
    void LoadNextView();
    engine::Sequence ExecuteWalkIn();
    engine::Sequence ExecuteWalkOut();
    void MoveViewToStandByViewsArea(View& view);
    void MoveViewToCamera(View& view);

    // The first-run values of the preference counters, written once per installation. The
    // counters never wrap round past int max.
    static void ISGAMESTART();
    // The login ladder's newest day reached ("INDEXDIALYWARD"; `whenNone` when absent), read
    // within [-1, kMaxLoginLadderIndex]: the days up to it are walked, and a number edited by
    // hand must not make that walk endless.
    static constexpr int kMaxLoginLadderIndex = 10'000;
    static int LoginLadderIndex(int whenNone = -1);
    static void SetQUESTS_0();
    static void SetQUESTS_1();
    static void SetQUESTS_2();
    static void SetQUESTS_3();
    static void SetQUESTS_4();
    static void SetQUESTS_5();
    static void SetQUESTS_6();
    static void SetQUESTS_4_Price(int num);
    static int getQUESTS_0();
    static int getQUESTS_1();
    static int getQUESTS_2();
    static int getQUESTS_3();
    static int getQUESTS_4();
    static int getQUESTS_5();
    static int getQUESTS_6();
    static void SetAds_11();
    static void SetAds_12();
    static void SetAds_13();
    static void SetAds_17();
    static void SetAds_19();
    static void SetAds_24();
    static int getAds_11();
    static int getAds_12();
    static int getAds_13();
    static int getAds_17();
    static int getAds_19();
    static int getAds_24();
    static int getMaxAds_11();
    static int getMaxAds_12();
    static int getMaxAds_13();
    static int getMaxAds_17();
    static int getMaxAds_19();
    static int getMaxAds_24();
    static void SetTRYCHARACTER(int NUM);
    static void SetTRYCHARACTER1(int NUM);
    static int getTRYCHARACTER();
    static int getTRYCHARACTER1();
    static void Setlockchar(int NUM);
    static int getlockchar();
    static void SetCOUNT_ADS();
    static int getCOUNT_ADS();

private:
    void Switch(ViewIndex viewID, std::shared_ptr<const ViewParams> viewParams, std::function<void()> callback);
    void ReturnToPool(View& view);

    std::map<ViewIndex, std::string> viewDictionary;
    engine::Ref<View> currentView_;
    engine::Ref<View> nextView_;
    std::shared_ptr<const ViewParams> paramSwitchView;
    std::function<void()> switchAction;
    engine::Ref<engine::SpawnPool> viewPool;
    engine::SequenceHandle walkIn_;
    engine::SequenceHandle walkOut_;
    bool initialized_ = false;
};
