// The rider's pickups: coins with the magnet, event coins and their flight to the counter, and the
// coin rings laid out ahead of a glide or a death-rocket ride.
#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "menus/NMenuManager.h"
#include "player/GamePlayer.h"
#include "progression/Mission.h"
#include "run/CoinCircleGenerator.h"
#include "run/GameCoinManager.h"
#include "run/stCell.h"

#include <cmath>

namespace {

using engine::Vec3;

constexpr float kMagnetPull = 50;
// Below this distance the coin is taken to be at the rider already, which keeps PullWithMagnet
// from dividing by zero.
constexpr float kMagnetMinimum = 0.00001f;
constexpr int32_t kCoinScore = 10;
constexpr int32_t kRingCoins = 7;
constexpr float kRingSpread = 1.875f;
constexpr float kRingLift = 0.4f;
constexpr float kRingAhead = 25;
constexpr float kRingAheadGliding = 10;
constexpr float kRingAheadInRocket = 20;
constexpr float kRingNextCellFrom = 0.5f;
constexpr float kEventFlightSpeed = 5;
// About 3.09 units, which at kEventFlightSpeed gives a flight of roughly 0.62 seconds.
const float kEventFlightLength = glm::length(Vec3(0.75f, -3, 0));

// Prefers the rider's own reference and falls back to the shared instance. The result can be null,
// so callers test it.
GameCoinManager* Pool(const engine::Ref<GameCoinManager>& own) {
    return own ? own.Get() : GameCoinManager::GetInstance();
}

} // namespace

// The neighbours are checked too because a coin within reach can belong to the cell just left or
// the one ahead. The shared pointers keep both neighbours alive during the checks, and CheckCoins
// accepts null for a missing one.
void GamePlayer::UpdateCoins(const Vec3& point) {
    stCell* cell = CurrentCell();
    if (!cell) {
        return;
    }
    const std::shared_ptr<stCell> previous = cell->Previous();
    const std::shared_ptr<stCell> next = cell->GetNextCell();
    CheckCoins(point, previous.get());
    CheckCoins(point, cell);
    CheckCoins(point, next.get());
}

void GamePlayer::CheckCoins(const Vec3& point, stCell* cell) {
    if (!cell) {
        return;
    }
    bool plain = false;
    bool event = false;
    bool fromCurve = false;
    const bool inAir = !IsOnGround();
    // Runs from the back so that erasing entry i moves only entries already visited; a forward
    // loop would skip the coin after each one picked up.
    for (size_t i = cell->m_Coins.size(); i-- > 0;) {
        Coin* coin = cell->m_Coins[i].Get();
        if (!coin || !coin->IsActive) {
            continue;
        }
        // The reach is a box, not a sphere, with its own limit for height. A rider on the ground
        // takes only coins level with or above the sampled point: at height 0.5 a coin at 0.3 is
        // left, though in the air it would count.
        const Vec3 gap = glm::abs(point - coin->Position);
        const float reach = GameConstants::CoinPickupDistance;
        if (gap.x <= reach && gap.z <= reach && gap.y <= GameConstants::CoinPickupDistanceY &&
            (inAir || point.y <= coin->Position.y)) {
            // The coin leaves the cell's list before PickUpCoin hands it back to the pool, so the
            // list keeps no entry for a coin already given up.
            cell->m_Coins.erase(cell->m_Coins.begin() + static_cast<std::ptrdiff_t>(i));
            PickUpCoin(*coin, *cell, plain, event, fromCurve);
        } else if (GameData::MagnetTimeRemaining > 0) {
            PullWithMagnet(*coin, point);
        }
    }
    // The flags gather all pickups of this call, so five coins taken together play one sound. The
    // plain coin's sound wins when both kinds were taken.
    if (plain) {
        GameAudioController::PlayCoin(fromCurve);
    } else if (event) {
        GameAudioController::PlayEventCoin();
    }
}

void GamePlayer::PickUpCoin(Coin& coin, stCell& /*cell*/, bool& plain, bool& event,
                            bool& fromCurve) {
    // Event coins go to their own run counter and start the flight to it. They give no money,
    // score or glider mission progress.
    if (dynamic_cast<EventCoin*>(&coin)) {
        GameData::AddEventCoinToRun();
        PlayEventParticleAnimation(coin.Position);
        event = true;
    } else {
        GameData::AddCoinsToRun(coin.MonetaryValue);
        if (currentPlayerState == PlayerState::Flying) {
            Mission::AddProgressToMissions(MissionType::CollectCoinsWithGlider,
                                           static_cast<float>(coin.MonetaryValue));
        }
        if (NMenuManager* menus = NMenuManager::Manager.Get()) {
            menus->UpdateCoinDisplay();
        }
        GameData::AddScoreToRun(static_cast<float>(GameData::ScoreMultiplier() * kCoinScore));
        plain = true;
    }
    if (coinParticlesTransform) {
        coinParticlesTransform->SetPosition(coin.Position);
    }
    // Or-ed rather than assigned, so a later coin off the curve can't undo what an earlier one
    // set.
    fromCurve = fromCurve || coin.FromCurve;
    // The coin's value, position and curve flag have all been read by now. Don't use the coin
    // after this call, because the pool owns it again.
    if (GameCoinManager* pool = Pool(coinManager)) {
        pool->DestroyCoin(coin, CoinDestroyReason::PlayerPickup);
    }
    if (coinParticles) {
        coinParticles->Emit(1);
    }
}

// Draws in a coin whose gap is within MagnetDistance on each axis, so the reach is a cube around
// the rider. The coin's position is changed here, but picking it up is left to a later CheckCoins.
void GamePlayer::PullWithMagnet(Coin& coin, const Vec3& point) {
    const Vec3 toRider = point - coin.Position;
    const Vec3 gap = glm::abs(toRider);
    const float reach = GameConstants::MagnetDistance;
    if (gap.x > reach || gap.y > reach || gap.z > reach) {
        return;
    }
    const float distance = glm::length(toRider);
    if (distance > kMagnetMinimum) {
        coin.Position += toRider / distance * (kMagnetPull * engine::Time::DeltaTime());
    }
    coin.Magnetised = true;
}

void GamePlayer::UpdateCoinRings(const Vec3& point) {
    stCell* cell = CurrentCell();
    if (!cell) {
        return;
    }
    GameCoinManager* pool = Pool(coinManager);
    const std::shared_ptr<stCell> previous = cell->Previous();
    const std::shared_ptr<stCell> next = cell->GetNextCell();
    // Either neighbour may be null and is skipped, as is everything when there is no pool to take
    // the coins back.
    for (stCell* ringCell : {cell, previous.get(), next.get()}) {
        if (!ringCell || !pool) {
            continue;
        }
        for (size_t i = ringCell->m_CoinCircles.size(); i-- > 0;) {
            CoinCircleGenerator* ring = ringCell->m_CoinCircles[i].get();
            // An inactive ring is passed over, so a ring already spent isn't collected a second
            // time as long as it stays inactive.
            if (ring && ring->active && ring->IsWithinReach(point)) {
                ring->CollectAllCoins(*pool);
                if (coinParticles) {
                    coinParticles->Emit(1);
                }
            }
        }
    }
}

// Meant to be called every frame of the ride: it adds up frame time and lays one ring each time
// the total passes CoinSpawnTime.
void GamePlayer::CreateCoinRings(bool fromDeathRocket) {
    timeSinceLastCoin += engine::Time::DeltaTime();
    if (!(timeSinceLastCoin > GameData::CoinSpawnTime)) {
        return;
    }
    // Cleared before the checks below, so an attempt that finds no cell, tile or pool waits a full
    // interval before the next one.
    timeSinceLastCoin = 0;
    stCell* cell = CurrentCell();
    GameCoinManager* pool = Pool(coinManager);
    if (!cell || !cell->TileDefinition || !pool) {
        return;
    }
    // The ring belongs to the rider's own cell in the first half of that cell and to its northern
    // neighbour from 0.5 on. The neighbour is held weakly, so lock() can return null, and then no
    // ring is laid.
    std::shared_ptr<stCell> target = GameData::PlayerCurrentCell;
    if (GameData::PlayerTimer >= kRingNextCellFrom) {
        target = cell->NeighbourN.lock();
    }
    if (!target) {
        return;
    }
    const Vec3 rider = GameData::PlayerPosition;
    // A rider at z = 100 gets a ring at 135 when gliding (25 + 10) and at 145 in the rocket (25 +
    // 20). The sideways place is random between -1.875 and 1.875 and doesn't follow the rider's
    // lane.
    const Vec3 start(engine::Random::Range(-kRingSpread, kRingSpread),
                     rider.y + (fromDeathRocket ? 0 : kRingLift),
                     rider.z + kRingAhead +
                         (fromDeathRocket ? kRingAheadInRocket : kRingAheadGliding));
    auto ring = std::make_shared<CoinCircleGenerator>();
    // The ring is set up before it joins the cell's list, where UpdateCoinRings looks for it; the
    // list then holds the ring.
    ring->OnStart(target, *pool, kRingCoins, start);
    target->m_CoinCircles.push_back(std::move(ring));
}

// The event coin's flight to its counter on the screen.

void GamePlayer::PlayEventParticleAnimation(const Vec3& /*start*/) {
    engine::ParticleSystem* particles = eventParticle.Get();
    const engine::Camera* camera = engine::Camera::Main();
    if (!particles || !playerTransform) {
        return;
    }
    // Under the camera the effect moves along with the view while it flies. With no main camera it
    // keeps its present parent and still plays.
    if (camera) {
        particles->transform().SetParent(&camera->transform(), true);
    }
    // The flight begins at the rider. The start marker is moved there as well because Collected
    // reads it afresh each frame.
    const Vec3 from = playerTransform->Position();
    if (particleStartPos) {
        particleStartPos->SetPosition(from);
    }
    particles->transform().SetPosition(from);
    particles->Play();
    StartRoutine(Collected(engine::Time::TimeSinceStart(), kEventFlightLength));
}

// Moves the effect from the start marker to the end marker, one step a frame, until the fraction f
// passes 1.
engine::Routine GamePlayer::Collected(float startTime, float length) {
    for (;;) {
        co_await engine::NextFrame();
        // Looked up again after each wait, since the effect may have been destroyed while the
        // routine was suspended.
        engine::ParticleSystem* particles = eventParticle.Get();
        if (!particles) {
            co_return;
        }
        // After 0.3 seconds this is 0.3 * 5 / 3.09, about 0.49, so the effect is nearly halfway.
        const float f = (engine::Time::TimeSinceStart() - startTime) * kEventFlightSpeed / length;
        if (f > 1) {
            particles->Stop();
            if (particleStartPos) {
                particles->transform().SetPosition(particleStartPos->Position());
            }
            // The coin was counted at pickup, but the counter on the screen changes only when the
            // effect arrives.
            if (NMenuManager* menus = NMenuManager::Manager.Get()) {
                menus->UpdateEventCoinDisplay();
            }
            // Hands the effect back from the camera to the rider, ready for the next event coin.
            particles->transform().SetParent(&transform(), true);
            co_return;
        }
        if (particleStartPos && particleEndPos) {
            particles->transform().SetPosition(engine::Lerp(
                particleStartPos->Position(), particleEndPos->Position(), engine::Clamp01(f)));
        }
    }
}
