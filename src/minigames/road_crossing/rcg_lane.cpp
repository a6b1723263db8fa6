/*
 * Fills a lane with movers when it is created and then runs them from one end to the other, frame
 * by frame. OnCreate settles direction, speed and count and sets the movers out; OnFrame works
 * from what it left in `moveDirection`, `moveSpeed.x` and `movingObjectsList`. One
 * `moveDelayCount` serves the whole lane, so with a delay set, a mover that reaches the far end
 * holds back the others too.
 */
#include "minigames/road_crossing/rcg_lane.h"

#include "engine/anim/animator.h"
#include "engine/math/random.h"
#include "engine/time/time.h"

namespace chirpo::RoadCrossing {

void RCGLane::OnCreate() {
    if (forceReverse) moveDirection = -1;
    else if (randomDirection && Random.Value() > 0.5f) moveDirection = -1;
    moveSpeed.x = Random.Range(moveSpeed.x, moveSpeed.y);
    const int count = static_cast<int>(std::floor(Random.Range(movingObjectsNumber.x, movingObjectsNumber.y)));
    const Vec3 at = Self().Position(), start = at + laneStart, end = at + laneEnd;
    const float length = Length(laneEnd - laneStart);
    for (int i = 0; count > 0 && !movingObjects.empty() && i < count; ++i) {
        const Template& kind = movingObjects[Random.Int(0, static_cast<int>(movingObjects.size()))];
        if (!kind) continue;
        Node& moving = chirpo::Spawn(kind, &Self(), start);
        moving.LookAt(end);
        const float share = length / static_cast<float>(count);
        moving.SetPosition(moving.Position() + moving.Forward() * (static_cast<float>(i) * share));
        // With a path of 14 and two movers a share is 7, so at a gap of 1 the second lands between
        // 8 and 13 from the start.
        moving.SetPosition(moving.Position() +
                           moving.Forward() * Random.Range(minimumObjectGap, share - minimumObjectGap));
        movingObjectsList.push_back(moving);
    }
    // The spacing above ran from start to end, so the movers of a reversed lane are turned round
    // afterwards; with a delay they wait at the end they leave from.
    for (Ref<Node>& moving : movingObjectsList) {
        if (moveDirection == 1) {
            moving->LookAt(end);
            if (moveDelay > 0) moving->SetPosition(start);
        } else {
            moving->LookAt(start);
            if (moveDelay > 0) moving->SetPosition(end);
        }
        if (auto* animator = moving->Get<Animator>()) animator->Speed = Speed();
    }
    moveDelayCount = moveDelay;
}

void RCGLane::OnFrame() {
    const Vec3 at = Self().Position();
    const Vec3 near = at + (moveDirection == 1 ? laneStart : laneEnd),
               far = at + (moveDirection == 1 ? laneEnd : laneStart);
    for (Ref<Node>& moving : movingObjectsList) {
        if (!moving) continue;
        if (moveDelayCount > 0) {
            moving->SetActive(false);
            if (warningEffect && moveDelayCount < warningTime) warningEffect->SetActive(true);
            moveDelayCount -= Time::Delta(); // once for each, as the lane always has
            continue;
        }
        moving->SetActive(true);
        if (warningEffect) warningEffect->SetActive(false);
        moving->SetPosition(MoveTowards(moving->Position(), far, Speed() * Time::Delta()));
        // Exact equality relies on MoveTowards stopping on the target instead of passing it.
        if (moving->Position() == far) {
            moving->SetPosition(near);
            moving->LookAt(far);
            moveDelayCount = moveDelay;
        }
    }
}

} // namespace chirpo::RoadCrossing
