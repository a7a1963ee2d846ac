/*
 * Runs the animation phase and turns playback progress into events and poses. An activated player
 * joins the phase's list and is stepped each frame until it stops running. A step lets the
 * subclass advance its clips, which sends their events, and then moves the objects if the rig
 * moves any. Mesh bones are posed separately, when the renderer calls PoseBones. Progress is
 * counted in passes of the clip: 2.25 is a quarter into the third pass.
 */
#include "engine/animation/Animated.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"

namespace dralm {

/// Gives each running player its turn.
class AnimationPhase : public Tracked {
public:
    AnimationPhase() { Engine::At(Phase::Animation).Add(this, &AnimationPhase::Run); }

    void Add(Animated& player) {
        // The flag keeps a player that is switched off and on again within a frame from being
        // listed, and stepped, twice.
        if (!std::exchange(player.m_scheduled, true)) {
            m_players.emplace_back(&player);
        }
    }

private:
    void Run() {
        // By index: events show objects, whose players then get their first pose in this frame.
        for (std::size_t i = 0; i < m_players.size(); ++i) {
            Animated* player = m_players[i].Get();
            if (player && player->IsRunning()) {
                Guarded([&] { player->Step(); });
            } else if (player) {
                // Clearing the flag lets the next OnActivate list the player again. The slot is
                // only emptied here, because erasing it would shift the players still to come.
                player->m_scheduled = false;
                m_players[i] = nullptr;
            }
        }
        std::erase_if(m_players, [](const Ref<Animated>& player) { return !player; });
    }

    std::vector<Ref<Animated>> m_players;
};

namespace {

PerRun<AnimationPhase> g_phase;

bool Repeats(WrapMode mode) {
    return mode == WrapMode::Loop || mode == WrapMode::PingPong;
}

}  // namespace

void Animated::Describe(Fields& fields) {
    fields("m_unscaledTime", m_unscaledTime);
    fields("m_bonesAreObjects", m_bonesAreObjects);
}

void Animated::OnCreate() {
    GetRig();
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) {
        renderer->SetPoser({this, &Animated::PoseBones});
    }
}

void Animated::OnActivate() {
    g_phase->Add(*this);
}

Rig& Animated::GetRig() {
    if (!m_rig) {
        const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
        m_rig = std::make_unique<Rig>(Object(), renderer ? renderer->Model().get() : nullptr,
                                      m_bonesAreObjects);
        // The rig is stored first, then the subclass fills it with every clip it may play.
        AddClipsTo(*m_rig);
    }
    return *m_rig;
}

void Animated::MoveObjects() {
    if (GetRig().MovesObjects()) {
        SamplePose();
        m_rig->MoveObjects();
    }
}

float Animated::ClipTime(double progress, WrapMode mode) {
    // Once and Hold stay at the end: a progress of 1.25 gives 1.
    if (!Repeats(mode)) {
        return Clamp01(static_cast<float>(progress));
    }
    const double pass = std::floor(progress);
    const auto time = static_cast<float>(progress - pass);
    // A progress of 1.25 gives 0.25 for Loop and 0.75 for PingPong, whose odd passes run back.
    return mode == WrapMode::PingPong && std::fmod(pass, 2) != 0 ? 1 - time : time;
}

void Animated::SendEvents(const AnimationClip& clip, WrapMode mode, double from, double to,
                          const int& run) {
    const std::vector<ClipEvent>& events = clip.Events();
    if (events.empty() || from == to) {
        return;
    }
    // A copy to compare with, since run is a reference that changes under the loop when a receiver
    // restarts the clip.
    const int startedRun = run;
    const bool forwards = to > from;
    // An event at the very end of one pass lies on the start of the next, so look one pass back.
    const int first = Repeats(mode) ? FloorToInt(from) - (forwards ? 1 : 0) : 0;
    const int last = Repeats(mode) ? FloorToInt(to) : 0;
    for (int pass = first; forwards ? pass <= last : pass >= last; pass += forwards ? 1 : -1) {
        const bool mirrored = mode == WrapMode::PingPong && pass % 2 != 0;
        for (std::size_t i = 0; i < events.size() && run == startedRun; ++i) {
            // Events go out in the order the playhead meets them, so the list is read from its end
            // when exactly one of the two, playback or pass, runs back.
            const ClipEvent& event = events[forwards != mirrored ? i : events.size() - 1 - i];
            // Going from 2 to 2.1 in a loop, an event at time 1 falls on 2 in pass 1 and is sent
            // now.
            const double at = pass + static_cast<double>(mirrored ? 1 - event.time : event.time);
            // Without this, a fresh start would send the event at time 1 of a pass that was never
            // played.
            const bool beforeStart = forwards && from == 0 && pass < 0;
            // The turning point belongs to two passes; only the one that is not mirrored sends its
            // event.
            const bool onTurn = mirrored && (event.time == 0 || event.time == 1);
            if (!beforeStart && !onTurn &&
                (forwards ? from <= at && at < to : to < at && at <= from)) {
                Object().Send(event.call, event.with);
            }
        }
    }
}

void Animated::Step() {
    const float seconds = m_unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (seconds == 0 && m_bonesAreObjects) {
        return;  // the bones stand still with whatever was laid over their last pose
    }
    // An event sent by Advance may have switched the object off, so this is asked again.
    if (Advance(seconds) && IsRunning()) {
        MoveObjects();
    }
}

void Animated::SamplePose() {
    m_blends.clear();
    CollectBlends(m_blends);
    m_rig->Sample(m_blends);
}

void Animated::PoseBones(const Mesh&, std::span<BonePose> bones) {
    if (!m_bonesAreObjects) {
        SamplePose();
    }
    m_rig->PoseBones(bones);
}

}  // namespace dralm
