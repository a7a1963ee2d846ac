/*
 * Plays a roulette over a set of views. StartRolling draws the whole path at once and queues it,
 * and OnFrame takes a view from the queue each time the timer runs out, enlarging it and shrinking
 * the one before. When the queue is empty the winner is held for m_delayTime, and then
 * OnStopRolling resets the state and calls the callback. The mask is active for as long as the run
 * lasts.
 */
#include "ui/shops/roles/UIRolling.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"
#include "frame/audio/AudioManager.h"
#include "frame/log/Debugger.h"
#include "frame/utilities/CommonHelper.h"

namespace dralm {
namespace {

/// The positions to visit, with the winner last. None comes twice in a row, given three or more.
std::vector<int> DrawJumps(int count, int winner, int steps) {
    std::vector<int> jumps;
    // A single view skips the loop, and the path is the winner alone.
    for (int i = 0; count > 1 && i < steps - 1; ++i) {
        if (count == 2) {
            // Two views alternate, starting away from the winner. With 22 steps the last of these
            // 21 jumps has i = 20 and lands on the other view, so the winner still comes as a
            // change.
            jumps.push_back(i % 2 == 0 ? 1 - winner : winner);
            continue;
        }
        int drawn = 0;
        // Draws again on a repeat, and on the winner in the last draw, since the winner is added
        // next. The two rules exclude at most two positions, so with three or more views one is
        // left to draw.
        do {
            drawn = Random().Range(0, count);
        } while ((i > 0 && drawn == jumps.back()) || (i == steps - 2 && drawn == winner));
        jumps.push_back(drawn);
    }
    jumps.push_back(winner);
    return jumps;
}

}  // namespace

DRALM_COMPONENT(UIRolling);

void UIRolling::Describe(Fields& fields) {
    fields("m_mask", m_mask);
    fields("m_durationTime", m_durationTime);
    fields("m_deltaTime", m_deltaTime);
    fields("m_delayTime", m_delayTime);
    fields("m_rollingScale", m_rollingScale);
}

void UIRolling::Validate() {
    // StartRolling divides by it.
    if (m_deltaTime <= 0) {
        throw std::invalid_argument("m_deltaTime must be above 0");
    }
}

void UIRolling::OnFirstRun() {
    CommonHelper::SetObjActive(m_mask, m_isRolling);
}

void UIRolling::StartRolling(const std::vector<Ref<Component>>& views, int selectIndex,
                             Action onFinished) {
    if (m_isRolling) {
        return;
    }
    const int count = static_cast<int>(views.size());
    if (selectIndex < 0 || selectIndex >= count) {
        onFinished();
        return;
    }
    m_onRollingFinished = onFinished;
    m_rollingQueue.clear();
    // A duration of 2.2 at 0.1 a jump gives 22 steps, the winner included.
    const int steps = static_cast<int>(std::ceil(m_durationTime / m_deltaTime));
    for (const int position : DrawJumps(count, selectIndex, steps)) {
        m_rollingQueue.emplace_back(&views[position]->GetTransform());
    }
    m_isRolling = true;
    CommonHelper::SetObjActive(m_mask, true);
    Debugger::Log("[pruv] 走马灯开始！ 有{0}个Item进行轮转  总共轮转：{1}", count, steps);
}

void UIRolling::OnFrame() {
    if (!m_isRolling) {
        return;
    }
    m_timer -= Time::Delta();
    if (m_timer > 0) {
        return;
    }
    if (m_delay) {
        OnStopRolling();
        return;
    }
    Highlight(m_rollingQueue.front());
    m_rollingQueue.pop_front();
    m_delay = m_rollingQueue.empty();
    m_timer = m_delay ? m_delayTime : m_deltaTime;
    AudioManager::Instance()->Play2DSoundEffect(m_delay ? "Unlock" : "RouletteTick");
}

void UIRolling::Highlight(Ref<Transform> view) {
    if (m_curTransfrom) {
        m_curTransfrom->SetLocalScale(Vec3(1));
    }
    m_curTransfrom = view;
    if (view) {
        view->SetLocalScale(Vec3(m_rollingScale));
    }
}

void UIRolling::OnStopRolling() {
    Debugger::Log("[pruv] 走马灯结束！");
    m_isRolling = false;
    m_delay = false;
    Highlight(nullptr);
    m_rollingQueue.clear();
    CommonHelper::SetObjActive(m_mask, false);
    std::exchange(m_onRollingFinished, nullptr)();  // last, because it may start another run
}

}  // namespace dralm
