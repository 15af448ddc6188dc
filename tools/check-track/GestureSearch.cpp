#include "tools/check-track/GestureSearch.h"

#include "app/DriveProbe.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "player/GamePlayer.h"
#include "player/HelmetController.h"
#include "player/PlayerMovement.h"
#include "player/TutorialTile.h"
#include "run/QLTile.h"
#include "run/QLTileLoader.h"
#include "run/TRObstacle.h"
#include "run/csTottergo.h"
#include "run/stCell.h"
#include "tools/drive/Driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace curbstorm {

namespace {

constexpr float kFps = 60;
constexpr float kCell = 39.99f;
constexpr float kHalfCell = 19.995f;
constexpr float kLane = 1.5f;
// Past the segment's end by this much, and back on the ground this long, the rider is through.
constexpr float kThroughMargin = 8;
constexpr long kGroundedFrames = 30;
// A rider that gains no ground for this long waits for nothing more (a tutorial prompt).
constexpr long kStuckFrames = 4 * 60;
constexpr float kProgressStep = 1;
constexpr long kSpareFrames = 40 * 60; // for a glide, a prompt, a slow start
constexpr float kOutsideLane = 1.4f;
constexpr float kSlideAgainBelow = 0.2f;
// What a ride writes to its pipe: a mark, then a decision (key, count, choices) or its end.
constexpr uint8_t kDecisionMark = 'D';
constexpr uint8_t kEndMark = 'E';
// With nothing this many seconds ahead, no gesture now can matter that could not come later.
constexpr float kQuietSeconds = 2;
// Places along the tutorial a unit apart count as one.
constexpr float kPlaceSteps = 1;

bool PlainCell(enCellType type) {
    return type == enCellType::Run || type == enCellType::StartTile;
}

// Nothing to meet within that stretch of the course: no obstacle, and only plain straights.
bool QuietAhead(float from, float length) {
    const csTottergo* controller = csTottergo::Instance.Get();
    if (!controller) {
        return false;
    }
    for (const std::shared_ptr<stCell>& cell : controller->cells) {
        const float z = cell->CellPosition.z;
        if (z + kHalfCell < from || z - kHalfCell > from + length) {
            continue;
        }
        if (!PlainCell(cell->CellType)) {
            return false;
        }
        for (const std::shared_ptr<TRObstacle>& obstacle : cell->m_ObstacleList) {
            const engine::SceneObject* root = obstacle ? obstacle->gameObject() : nullptr;
            if (root) {
                const float oz = root->transform().Position().z;
                if (oz >= from - kHalfCell && oz <= from + length) {
                    return false; // a long bus reaches back from where it stands
                }
            }
        }
    }
    return true;
}

GamePlayer* Rider() {
    return GamePlayer::gamePlayer.Get();
}

float RiderZ() {
    const GamePlayer* rider = Rider();
    return rider && rider->playerTransform ? rider->playerTransform->Position().z : 0.0f;
}

bool Grounded(PlayerState state) {
    return state == PlayerState::Running || state == PlayerState::Grinding ||
           state == PlayerState::Halfpipe || state == PlayerState::OnHill;
}

bool TakesSwipes(PlayerState state) {
    return state == PlayerState::Running || state == PlayerState::Grinding ||
           state == PlayerState::Halfpipe;
}

const char* Command(RideGesture gesture) {
    switch (gesture) {
    case RideGesture::Left:
        return "swipe left";
    case RideGesture::Right:
        return "swipe right";
    case RideGesture::Up:
        return "swipe up";
    case RideGesture::Down:
        return "swipe down";
    case RideGesture::DoubleTap:
        return "doubletap";
    case RideGesture::None:
        break;
    }
    return nullptr;
}

char Letter(RideGesture gesture) {
    constexpr const char* kLetters = ".LRUDT";
    return kLetters[static_cast<int>(gesture)];
}

uint64_t Mix(uint64_t h, int64_t value) {
    h ^= static_cast<uint64_t>(value) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdULL;
}

int64_t Quantised(float value, float steps) {
    return static_cast<int64_t>(std::lround(value * steps));
}

// Tutorial tiles lose their names as their gestures are made; how many have is part of a state.
int64_t ClearedNames() {
    int64_t cleared = 0;
    if (const QLTileLoader::TileMap* tiles = QLTileLoader::TileList()) {
        for (const auto& [name, tile] : *tiles) {
            cleared += tile->Name.empty() ? 1 : 0;
        }
    }
    return cleared;
}

// Whether the game would take the gesture on the rider's tile. Before the tutorial is done a tile
// takes only what its name asks for, and a gesture that the game refuses changes nothing, so it
// is no choice worth riding.
bool Taken(RideGesture gesture) {
    if (PlayerData::CompletedTutorial()) {
        return true;
    }
    const stCell* cell = GameData::PlayerCurrentCell.get();
    const std::string name = cell && cell->TileDefinition ? cell->TileDefinition->Name : "";
    const TutorialTile tile(name);
    if (!tile.IsTutorial()) {
        return false;
    }
    if (tile.EndsWith("FreeMove")) {
        return true;
    }
    const bool prompted = GameData::PlayerTimer > TutorialTile::kPromptProgress;
    switch (gesture) {
    case RideGesture::Left:
        return tile.EndsWith("Swipe Left") || tile.EndsWith("Swipe Left 2");
    case RideGesture::Right:
        return tile.EndsWith("Swipe Right");
    case RideGesture::Up:
        return prompted && (tile.EndsWith("Jumping") || tile.EndsWith("Jumping 2"));
    case RideGesture::Down:
        return prompted && (tile.EndsWith("Sliding") || tile.EndsWith("Sliding 2"));
    case RideGesture::DoubleTap:
        return tile.EndsWith("DoubleTap");
    case RideGesture::None:
        break;
    }
    return true;
}

void CopyText(char* to, size_t size, const std::string& text) {
    const size_t n = std::min(size - 1, text.size());
    std::copy_n(text.data(), n, to);
    to[n] = '\0';
}

} // namespace

GestureSearch::GestureSearch(Driver& driver, SearchMemo& memo, const CourseMarks& marks,
                             const SearchOptions& options)
    : driver_(driver)
    , memo_(memo)
    , marks_(marks)
    , options_(options) {
    const float length = marks.segmentEndZ + kThroughMargin - RiderZ();
    // Twice the riding time: the tutorial's prompts hold the rider a while each.
    frameLimit_ = static_cast<long>(2 * length / (options.speed * kCell) * kFps) + kSpareFrames;
    lastProgressZ_ = RiderZ();
}

SearchResult GestureSearch::Run() {
    std::vector<Decision> path;
    while (memo_.Spend(options_.budget)) {
        int ends[2];
        if (pipe(ends) != 0) {
            return SearchResult::GaveUp;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            Ride(path, ends[1]);
        }
        close(ends[1]);
        Status end = Status::Stuck;
        const bool read = child > 0 && ReadRide(ends[0], path, end);
        close(ends[0]);
        int status = 0;
        if (!read || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
            return SearchResult::GaveUp;
        }
        if (Verdict(end) == SearchResult::Found) {
            return SearchResult::Found;
        }
        // Back to the latest decision with a choice not yet ridden; what is spent leads nowhere.
        while (!path.empty() && ++path.back().taken >= path.back().choices.size()) {
            memo_.MarkFailed(path.back().key);
            path.pop_back();
        }
        if (path.empty()) {
            return SearchResult::NotFound;
        }
    }
    return SearchResult::GaveUp;
}

SearchResult GestureSearch::Verdict(Status status) const {
    const bool wanted = options_.seekCrash ? status == Status::Crashed : status == Status::Through;
    return wanted ? SearchResult::Found : SearchResult::NotFound;
}

void GestureSearch::Ride(const std::vector<Decision>& path, int out) {
    Status status = Status::Riding;
    for (const Decision& decision : path) {
        status = Advance(decision.choices[decision.taken]);
        if (status != Status::Riding) {
            break; // the same gestures end the same way: only a changed last one is new
        }
    }
    if (status == Status::Riding) {
        status = RideOn(out);
    }
    const uint8_t end[2] = {kEndMark, static_cast<uint8_t>(status)};
    [[maybe_unused]] const ssize_t written = write(out, end, sizeof end);
    _exit(0);
}

GestureSearch::Status GestureSearch::RideOn(int out) {
    for (int decision = 0;; ++decision) {
        const uint64_t key = StateKey(decision);
        if (memo_.Failed(key)) {
            return Status::Known;
        }
        const std::vector<RideGesture> choices = Choices();
        std::vector<uint8_t> record(sizeof key + 2 + choices.size());
        record[0] = kDecisionMark;
        std::copy_n(reinterpret_cast<const uint8_t*>(&key), sizeof key, record.begin() + 1);
        record[1 + sizeof key] = static_cast<uint8_t>(choices.size());
        for (size_t i = 0; i < choices.size(); ++i) {
            record[2 + sizeof key + i] = static_cast<uint8_t>(choices[i]);
        }
        [[maybe_unused]] const ssize_t written = write(out, record.data(), record.size());
        if (const Status status = Advance(choices.front()); status != Status::Riding) {
            return status;
        }
    }
}

bool GestureSearch::ReadRide(int in, std::vector<Decision>& path, Status& end) {
    FILE* stream = fdopen(dup(in), "rb");
    if (!stream) {
        return false;
    }
    bool ended = false;
    int marker = 0;
    while ((marker = std::fgetc(stream)) != EOF) {
        if (marker == kEndMark) {
            const int status = std::fgetc(stream);
            end = static_cast<Status>(status);
            ended = status != EOF;
            break;
        }
        Decision decision;
        const int count = std::fread(&decision.key, sizeof decision.key, 1, stream) == 1
                              ? std::fgetc(stream)
                              : EOF;
        for (int i = 0; i < count; ++i) {
            decision.choices.push_back(static_cast<RideGesture>(std::fgetc(stream)));
        }
        if (decision.choices.empty()) {
            break;
        }
        path.push_back(std::move(decision));
    }
    std::fclose(stream);
    return ended;
}

GestureSearch::Status GestureSearch::Advance(RideGesture gesture) {
    const long next = (frame_ / kDecisionFrames + 1) * kDecisionFrames;
    path_ += Letter(gesture);
    if (const char* command = Command(gesture)) {
        std::string error;
        std::string output;
        lastGesture_ = frame_;
        const long before = static_cast<long>(engine::Time::FrameCount());
        driver_.Run(*ParseDriveCommand(command, error), output, error);
        frame_ += static_cast<long>(engine::Time::FrameCount()) - before;
        if (const Status status = Check(); status != Status::Riding) {
            return status;
        }
    }
    while (frame_ < next) {
        driver_.RunFrames(1);
        ++frame_;
        if (const Status status = Check(); status != Status::Riding) {
            return status;
        }
    }
    return Status::Riding;
}

GestureSearch::Status GestureSearch::Check() {
    const GamePlayer* rider = Rider();
    if (!rider || DriveProbe::RiderDead() ||
        rider->currentPlayerState == PlayerState::DeathRocket) {
        Record(CrashCause().c_str());
        return Status::Crashed;
    }
    const float z = RiderZ();
    if (z > lastProgressZ_ + kProgressStep) {
        lastProgressZ_ = z;
        lastProgressFrame_ = frame_;
    }
    groundedFrames_ = Grounded(rider->currentPlayerState) ? groundedFrames_ + 1 : 0;
    // The tutorial is over at its end tile; the course after it is the city's.
    if (options_.doubleTaps && PlayerData::CompletedTutorial() && groundedFrames_ > 0) {
        return Status::Through;
    }
    if (z >= marks_.segmentEndZ + kThroughMargin && groundedFrames_ >= kGroundedFrames) {
        return Status::Through;
    }
    if (frame_ - lastProgressFrame_ > kStuckFrames || frame_ > frameLimit_) {
        Record("no way on: the rider waits");
        return Status::Stuck;
    }
    return Status::Riding;
}

std::vector<RideGesture> GestureSearch::Choices() const {
    const GamePlayer* rider = Rider();
    if (!rider || !rider->playerMovement || frame_ - lastGesture_ < kGestureGapFrames ||
        !TakesSwipes(rider->currentPlayerState)) {
        return {RideGesture::None};
    }
    const PlayerMovement& movement = *rider->playerMovement;
    if (QuietAhead(RiderZ(), kQuietSeconds * options_.speed * kCell)) {
        return {RideGesture::None};
    }
    std::vector<RideGesture> choices{RideGesture::None};
    const bool rising = !rider->IsOnGround() && movement.m_PlayerJumpVelocity > 0;
    if (!rising) {
        choices.push_back(RideGesture::Up);
    }
    if (movement.m_PlayerSlide <= kSlideAgainBelow) {
        choices.push_back(RideGesture::Down);
    }
    if (movement.m_TargetTilt > -kOutsideLane) {
        choices.push_back(RideGesture::Left);
    }
    if (movement.m_TargetTilt < kOutsideLane) {
        choices.push_back(RideGesture::Right);
    }
    if (options_.doubleTaps) {
        choices.push_back(RideGesture::DoubleTap);
    }
    std::erase_if(choices, [](RideGesture g) { return g != RideGesture::None && !Taken(g); });
    // A rider held at a prompt only waits for its gesture: waiting longer changes nothing.
    if (rider->tutorialMult <= 0 && choices.size() > 1) {
        choices.erase(choices.begin());
    }
    // What a good player would do now comes first; a way through is then found at once.
    const RideGesture preferred = autopilot_.Suggest();
    const auto it = std::find(choices.begin(), choices.end(), preferred);
    if (it != choices.end()) {
        std::rotate(choices.begin(), it, it + 1);
    }
    return choices;
}

uint64_t GestureSearch::StateKey(int decision) const {
    const GamePlayer* rider = Rider();
    // Before the tutorial is done nothing on the course moves and the prompts hold the rider, so
    // where the rider is says more than when: rides that waited differently meet again.
    // Where, too, once the tutorial is done: a stumble slows the rider, so the same moment does
    // not always find it at the same place.
    uint64_t h = PlayerData::CompletedTutorial() ? Mix(0, decision) : Mix(1, 0);
    h = Mix(h, Quantised(RiderZ(), kPlaceSteps));
    if (!rider || !rider->playerMovement || !rider->playerTransform) {
        return h;
    }
    const PlayerMovement& m = *rider->playerMovement;
    const engine::Vec3 at = rider->playerTransform->Position();
    h = Mix(h, Quantised(m.m_TargetTilt, 1 / kLane));
    h = Mix(h, Quantised(m.m_tilt, 4));
    h = Mix(h, Quantised(at.y, 8));
    h = Mix(h, Quantised(m.m_PlayerJumpVelocity, 2));
    h = Mix(h, Quantised(m.m_PlayerSlide, 8));
    h = Mix(h, Quantised(m.grindMod, 8));
    h = Mix(h, static_cast<int64_t>(rider->currentPlayerState));
    h = Mix(h, (rider->inPipe ? 1 : 0) + (rider->stumble > 0 ? 2 : 0) +
                   (rider->actionQueue.empty() ? 0 : 4) + (rider->canSpring ? 8 : 0));
    h = Mix(h, std::min<long>(frame_ - lastGesture_, kGestureGapFrames));
    h = Mix(h, Quantised(rider->tutorialMult, 8));
    h = Mix(h, ClearedNames());
    const HelmetController* helmet = rider->helmetController.Get();
    return Mix(h, helmet && helmet->isActive ? 1 : 0);
}

void GestureSearch::Record(const char* cause) {
    FurthestRide ride;
    const float z = RiderZ();
    ride.progress = z - marks_.segmentStartZ;
    const stCell* cell = GameData::PlayerCurrentCell.get();
    ride.localZ = cell ? z - cell->CellPosition.z : 0;
    const GamePlayer* rider = Rider();
    const float x = rider && rider->playerTransform ? rider->playerTransform->Position().x : 0;
    ride.lane = std::clamp(static_cast<int>(std::lround(x / kLane)), -1, 1);
    const bool inSegment = z >= marks_.segmentStartZ - kHalfCell && z <= marks_.segmentEndZ;
    const std::string tile = cell && cell->TileDefinition
                                 ? cell->TileDefinition->Name
                                 : std::string(inSegment ? "" : "after the segment");
    CopyText(ride.tile, sizeof ride.tile, tile.empty() ? "a tutorial tile" : tile);
    CopyText(ride.cause, sizeof ride.cause, cause);
    CopyText(ride.path, sizeof ride.path, path_);
    memo_.Offer(ride);
}

std::string GestureSearch::CrashCause() const {
    const GamePlayer* rider = Rider();
    if (!rider) {
        return "no rider";
    }
    if (rider->deathAnim == TRObstacleDefinition::AnimationType::SWIM) {
        return "water";
    }
    const engine::Transform* hit = rider->frontRayCast.transform.Get();
    const csTottergo* controller = csTottergo::Instance.Get();
    if (hit && controller) {
        if (const auto obstacle = controller->FindObstacle(*hit)) {
            if (const engine::SceneObject* root = obstacle->gameObject()) {
                return root->Name();
            }
        }
        const engine::Transform* parent = hit->Parent();
        return parent ? parent->object().Name() : hit->object().Name();
    }
    return "a crash";
}

} // namespace curbstorm
