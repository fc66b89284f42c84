/*
 * Runs the training match around the two fighters. Update waits until the battle has both of them,
 * then Ready installs the dummy's brain and the hit-box overlay once; from then on Update handles
 * the keys and the KI refills. LateUpdate samples the player's move for the frame meter and
 * redraws the strip when a new reading is there. settings_ is the copy in force: OnEnable loads
 * it, Ready installs from it and Apply replaces it.
 */
#include "game/match/TrainingRoom.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/CheckAtkCollider.h"
#include "game/combat/FighterAnimator.h"
#include "game/combat/FighterMoveController2D.h"
#include "game/combat/MatchReferee.h"
#include "game/combat/NpcControl.h"
#include "game/combat/PlayerControl.h"
#include "game/combat/states/AtkComboStateBase.h"
#include "game/core/AExtentionMethod.h"
#include "game/core/MapInfo.h"
#include "game/data/GameMode.h"
#include "game/match/HitBoxOverlay.h"
#include "game/match/InGameManager.h"
#include "game/match/TrainingDummyBrain.h"
#include "game/ui/DialogManager.h"
#include "game/ui/ViewManager.h"

namespace {

constexpr engine::Color kStartUpColor = engine::Color::FromBytes(90, 210, 120);
constexpr engine::Color kActiveColor = engine::Color::FromBytes(240, 70, 60);
constexpr engine::Color kRecoveryColor = engine::Color::FromBytes(70, 130, 240);
constexpr engine::Color kEmptyColor = engine::Color::FromBytes(30, 34, 52, 160);
// The KI both fighters start a fight with, and get back on a reset: half their form's maximum.
constexpr float kStartKiShare = 0.5f;

engine::Color PhaseColor(FrameMeter::Phase phase) {
    switch (phase) {
        case FrameMeter::Phase::StartUp: return kStartUpColor;
        case FrameMeter::Phase::Active: return kActiveColor;
        case FrameMeter::Phase::Recovery: return kRecoveryColor;
    }
    return kEmptyColor;
}

// Contacts are read again after the move, because the old ones belong to the place the fighter
// left. Last frame's grounded flag is then set to match and the landing flag cleared, so being put
// on the mark doesn't count as a landing. With no mark the fighter stays put, but its contacts are
// still refreshed.
void PutAt(BaseCharacter& fighter, const engine::Transform* mark) {
    if (mark) fighter.transform().SetPosition(mark->position());
    if (FighterMoveController2D* mover = fighter.moveHandler.Get()) {
        mover->RefreshContacts();
        mover->collisionState.wasGroundedLastFrame = mover->collisionState.below;
        mover->collisionState.becameGroundedThisFrame = false;
    }
}

void FillKi(BaseCharacter& fighter) {
    if (fighter.KI() < fighter.maxKI) fighter.SetKI(fighter.maxKI);
}

}  // namespace

TrainingRoom* TrainingRoom::Current() { return current_.Get(); }

// An empty name means the fighter is not making a move the meter measures, and SampleOf relies on
// that. The views point at string literals, so they stay valid after the call.
std::string_view TrainingRoom::MoveName(const BaseCharacter& fighter) {
    switch (fighter.stateID()) {
        case StateID::AtkComboStateID: {
            static constexpr std::string_view kSteps[] = {"ATTACK 1", "ATTACK 2", "ATTACK 3", "ATTACK 4"};
            const auto* step = dynamic_cast<const AtkComboStateBase*>(fighter.currentState);
            // The index counts from 0, so 2 gives "ATTACK 3". A state of another type or an index
            // out of range falls back to "ATTACK 1". kSteps needs an entry for each of the
            // kComboSteps steps, as the range check goes by that constant.
            const int i = step ? step->_comboIndex : 0;
            return kSteps[i >= 0 && i < AtkComboStateBase::kComboSteps ? i : 0];
        }
        case StateID::DashStateID: return "TELEPORT STRIKE";
        case StateID::SuperMoveStateID: return "STRONG DASH ATTACK";
        case StateID::CounterStateID: return "COUNTER";
        case StateID::NormalMoveStateID: return "ENERGY BLAST";
        case StateID::UltimateMoveStateID: return "ULTIMATE BEAM";
        default: return {};
    }
}

FrameMeter::Sample TrainingRoom::SampleOf(const BaseCharacter& fighter, const CheckAtkCollider* strikeBox) {
    FrameMeter::Sample s;
    s.name = MoveName(fighter);
    // The touch is read whatever the state: a strike the counter answers has already given way
    // to the hit it took when the frame is sampled.
    if (strikeBox && strikeBox->isChecked) {
        s.touched = true;
        const BaseCharacter* opponent = fighter._oppenent.Get();
        // Blocked and countered are judged by the state the opponent is in when the sample is
        // taken, not by a record of the hit.
        s.blocked = opponent && opponent->stateID() == StateID::BlockStateID;
        s.countered = opponent && opponent->stateID() == StateID::CounterStateID;
    }
    if (s.name.empty()) return s;
    s.move = fighter.currentState;
    // An attack box that exists but is inactive means the strike is not out, so the sample has a
    // move but no strikeOut and no stun frames.
    if (strikeBox && strikeBox->gameObject().activeInHierarchy()) {
        s.strikeOut = true;
        if (const HitData* hit = fighter.GetHitData(fighter.currentHitDataIndex)) {
            s.stunFrames = FrameMeter::FramesPast(hit->stunTime, engine::Time::fixedStep());
        }
    }
    return s;
}

void TrainingRoom::Awake() { current_ = this; }

void TrainingRoom::OnDestroy() {
    // A newer room may already have taken the place in its Awake; only the room still registered
    // clears it.
    if (current_.Get() == this) current_.Reset();
}

void TrainingRoom::OnEnable() {
    training_ = MatchReferee::Current().gameMode() == GameMode::TRANING;
    settings_ = TrainingSettings::Load();
    // Hidden at first; Update shows it once the fight has started.
    if (engine::GameObject* button = panelButton.Get()) button->SetActive(false);
    if (engine::GameObject* strip = meter.Get()) strip->SetActive(training_);
    if (engine::Text* text = meterText.Get()) text->SetText("FRAME METER: make a move");
    for (const auto& cell : meterCells) {
        if (engine::Image* image = cell.Get()) image->SetColor(kEmptyColor);
    }
}

bool TrainingRoom::Ready() {
    // Installation happens once. Afterwards the answer is whether both fighters still exist, so
    // losing one makes this false for good instead of installing a second brain and overlay.
    if (installed_) return player_ && dummy_;
    InGameManager* battle = InGameManager::Current();
    if (!battle) return false;
    auto* player = dynamic_cast<PlayerControl*>(battle->playerP1.Get());
    auto* dummy = dynamic_cast<NpcControl*>(battle->npcP2.Get());
    // Nothing has been changed up to here, so a fighter that is absent or has no power levels yet
    // just means another try next frame.
    if (!player || !dummy || dummy->levelPowerInfo.empty()) return false;
    installed_ = true;
    player_ = player;
    dummy_ = dummy;
    TrainingDummyBrain* brain = dummy->gameObject().GetComponent<TrainingDummyBrain>();
    if (!brain) brain = dummy->gameObject().AddComponent<TrainingDummyBrain>();
    // Attach comes first: SetBehaviour needs the dummy and the computer's brain it stores.
    brain->Attach(*dummy);
    brain->SetBehaviour(settings_.dummy, settings_.aiRow);
    brain_ = brain;
    if (engine::Transform* box =
            AFramework::AExtentionMethod::FindDeepChild(player->transform(), FighterAnimator::kAttackColliderName)) {
        // Without this box strikeBox_ stays empty, and the samples then carry move names but no
        // strikes or touches.
        strikeBox_ = box->gameObject().GetComponent<CheckAtkCollider>();
    }
    // The overlay's outlines are drawn in the world, under the battle's controller (at the origin).
    engine::GameObject* layer = InGameManager::Current()->gameObject().AddChild("HitBoxOverlay");
    HitBoxOverlay* overlay = layer->AddComponent<HitBoxOverlay>();
    overlay->Track(*player, *dummy);
    layer->SetActive(settings_.showBoxes);
    overlay_ = overlay;
    engine::Log::Infof("training: dummy {}, infinite KI {}/{}, hit boxes {}",
                       TrainingSettings::BehaviourName(settings_.dummy), settings_.playerInfiniteKi ? "player" : "-",
                       settings_.dummyInfiniteKi ? "dummy" : "-", settings_.showBoxes ? "shown" : "hidden");
    return true;
}

void TrainingRoom::Apply(const TrainingSettings& settings) {
    // Compared before settings_ is overwritten. SetBehaviour stops the computer's task and lowers
    // a raised guard, so switching only KI or the hit boxes must not call it.
    const bool behaviourChanged = settings.dummy != settings_.dummy || settings.aiRow != settings_.aiRow;
    settings_ = settings;
    settings_.Save();
    if (TrainingDummyBrain* brain = brain_.Get(); brain && behaviourChanged)
        brain->SetBehaviour(settings_.dummy, settings_.aiRow);
    if (HitBoxOverlay* layer = overlay_.Get()) layer->gameObject().SetActive(settings_.showBoxes);
    engine::Log::Infof("training: {}, infinite KI {}/{}, hit boxes {}", settings_.DummyCaption(),
                       settings_.playerInfiniteKi ? "player" : "-", settings_.dummyInfiniteKi ? "dummy" : "-",
                       settings_.showBoxes ? "shown" : "hidden");
}

void TrainingRoom::ResetPositions() {
    PlayerControl* player = player_.Get();
    NpcControl* dummy = dummy_.Get();
    if (!player || !dummy) return;
    const MapInfo* map = InGameManager::Current() ? InGameManager::Current()->currentMap.Get() : nullptr;
    // With no map or no mark the fighters keep their places, while HP, KI and the rest are still
    // reset. Both are placed before the loop below, so each turns to face the other's new
    // position.
    PutAt(*player, map ? map->p1SpawmPoint.Get() : nullptr);
    PutAt(*dummy, map ? map->p2SpawmPoint.Get() : nullptr);
    dummy->blockState->blockTime = 0.0f;
    for (BaseCharacter* fighter : {static_cast<BaseCharacter*>(player), static_cast<BaseCharacter*>(dummy)}) {
        fighter->SetHP(fighter->maxHP);
        // A maximum of 200 gives 100. With infinite KI on, the next refill in Update raises it to
        // the maximum again.
        fighter->SetKI(fighter->maxKI * kStartKiShare);
        fighter->StartFight();
        fighter->UpdateFacingEnemy();
    }
    // The behaviour is the same as before, so this doesn't force idle; it stops the computer's
    // task and makes a dummy that blocks after the first hit wait for a new one.
    if (TrainingDummyBrain* brain = brain_.Get()) brain->SetBehaviour(settings_.dummy, settings_.aiRow);
    frameMeter_.Clear();
    engine::Log::Infof("training: positions reset");
}

void TrainingRoom::OpenPanel() {
    // The panel button and the key do nothing where the dialog isn't available.
    if (!DialogManager::HasDialog(DialogIndex::TrainingPanel)) return;
    DialogManager::Show(DialogIndex::TrainingPanel);
}

void TrainingRoom::Update() {
    if (!training_) return;
    InGameManager* battle = InGameManager::Current();
    if (!battle || !Ready()) return;
    const bool fighting = battle->fightStarted();
    // Compared with the current state first, so SetActive is called only when the fight starts or
    // ends.
    if (engine::GameObject* button = panelButton.Get(); button && button->activeSelf() != fighting) {
        button->SetActive(fighting);
    }
    if (!fighting || engine::Time::timeScale() == 0.0f) return;
    // The keys work only with nothing in front of the fight.
    const bool screenFree = !(DialogManager::IsInstanceValid() && DialogManager::TopDialog()) &&
                            (!ViewManager::Instance || ViewManager::Instance->currentViewIndex == ViewIndex::EmptyView);
    // A reset lets the rest of the frame run, so infinite KI is filled right after it. Opening the
    // panel ends the update instead.
    if (screenFree && engine::VirtualInput::GetButtonDown(kResetButton)) ResetPositions();
    if (screenFree && engine::VirtualInput::GetButtonDown(kPanelButton)) {
        OpenPanel();
        return;
    }
    PlayerControl* player = player_.Get();
    NpcControl* dummy = dummy_.Get();
    if (!player || !dummy) return;
    // Topped up every running frame: a move can still spend KI, but it is back by the next update.
    if (settings_.playerInfiniteKi) FillKi(*player);
    if (settings_.dummyInfiniteKi) FillKi(*dummy);
}

void TrainingRoom::LateUpdate() {
    // Once every fighter has run the frame: the attack box is as the hit check saw it.
    const InGameManager* battle = InGameManager::Current();
    PlayerControl* player = player_.Get();
    // player_ is empty until Ready has installed everything, so no sample is taken before then.
    if (!training_ || !battle || !battle->fightStarted() || !player || engine::Time::timeScale() == 0.0f) return;
    frameMeter_.Feed(SampleOf(*player, strikeBox_.Get()));
    // The count of readings shows that a new one is there, so the text, cells and log are not
    // rewritten every frame.
    if (frameMeter_.readings() != meterShown_) ShowMeter();
}

void TrainingRoom::ShowMeter() {
    // Noted before the check below, so a changed count without a reading to show doesn't bring
    // this call back each frame.
    meterShown_ = frameMeter_.readings();
    const std::optional<FrameMeter::Reading>& reading = frameMeter_.last();
    if (!reading) return;
    if (engine::Text* text = meterText.Get()) text->SetText(FrameMeter::Text(*reading));
    const std::vector<FrameMeter::Phase>& phases = frameMeter_.phases();
    // One cell per phase entry from the left. With 12 phases and 30 cells the last 18 are emptied,
    // which wipes what a longer move left there; phases beyond the last cell are not drawn.
    for (size_t i = 0; i < meterCells.size(); ++i) {
        if (engine::Image* cell = meterCells[i].Get())
            cell->SetColor(i < phases.size() ? PhaseColor(phases[i]) : kEmptyColor);
    }
    engine::Log::Infof("training: frame meter: {}", FrameMeter::Text(*reading));
}
