/*
 * Sorts the states of the selected model's player into a body list and a part list, then plays,
 * stops and loops the one picked from each. SetAnimationList fills the lists; the other methods
 * find the pick by its index and hand its name back to the player. A model has to be selected
 * before SetAnimationList runs, since the player is looked up on it.
 */
#include "frame/editing/AnimationController.h"

#include "engine/core/Format.h"
#include "frame/editing/ClipNames.h"
#include "frame/utilities/TransformHelper.h"

namespace dralm {

DRALM_COMPONENT(AnimationController);

void AnimationController::SetSelectionModel(Ref<SceneObject> model) {
    if (model) {
        m_selection_model = model;
    }
}

void AnimationController::LoadAniLst(Ref<SceneObject> pet) {
    for (const auto& clip : Resources::LoadAll<AnimationClip>("")) {
        pet->GetComponent<ClipPlayer>()->AddClip(clip, clip->Name());
    }
}

void AnimationController::SetAnimationList() {
    // The lists are emptied before the player is looked up, so a model without one ends with empty
    // lists instead of the earlier model's states.
    for (ClipList* list : Lists()) {
        list->states.clear();
        list->defaultIndex = 0;
    }
    const Ref<ClipPlayer> player = FindPlayer();
    if (!player) {
        return;
    }
    for (const Ref<ClipState>& state : player->States()) {
        // Body and part clips go on separate layers so that one of each can play together. A clip
        // that is neither is left out of both lists and keeps its layer.
        if (ClipNames::MovesBody(state->name)) {
            state->layer = ClipNames::BodyLayer;
            m_animation_root.Add(state);
        } else if (ClipNames::MovesPart(state->name)) {
            state->layer = ClipNames::PartLayer;
            const std::string part = ClipNames::PartOf(state->name);
            // A part clip whose node is missing is still listed; it only gets no mixing node.
            if (TransformHelper::FindChildWithName(&player->GetTransform(), part)) {
                state->AddMixingNode(part);
            } else {
                Log::Warning(Format("Node {0} is not exist!", part));
            }
            m_animation_node.Add(state);
        }
    }
    for (ClipList* list : Lists()) {
        // A pick that still fits is kept. Index 5 in a new list of 3 goes back to 0, while in an
        // empty list even 0 picks nothing.
        if (!list->Picked()) {
            list->index = 0;  // the model before had more clips
        }
    }
}

void AnimationController::SetAnimationLoop() {
    for (const ClipList* list : Lists()) {
        if (const Ref<ClipState> state = list->Picked()) {
            state->wrapMode = m_is_anim_loop ? WrapMode::Loop : WrapMode::Once;
        }
    }
}

void AnimationController::PlayAnimation() {
    SetAnimationLoop();
    for (const ClipList* list : Lists()) {
        if (const Ref<ClipState> state = list->Picked()) {
            FindPlayer()->Play(state->name);
        }
    }
}

void AnimationController::StopAnimation() {
    for (const ClipList* list : Lists()) {
        if (const Ref<ClipState> state = list->Picked()) {
            FindPlayer()->Stop(state->name);
        }
    }
    // This also moves both picks to the defaults, so a following PlayAnimation no longer plays the
    // clips that were just stopped.
    PlayDefaultAnimation();
}

void AnimationController::PlayDefaultAnimation() {
    const Ref<ClipPlayer> player = FindPlayer();
    if (!player) {
        return;
    }
    for (ClipList* list : Lists()) {
        if (list->Picked()) {
            list->index = list->defaultIndex;
            player->Play(list->Picked()->name);
        }
    }
    // Comes after the loop above because it acts on the picks, which only now are the default
    // clips.
    SetAnimationLoop();
}

Ref<ClipPlayer> AnimationController::FindPlayer() const {
    const Ref<ClipPlayer> player = m_selection_model->GetComponent<ClipPlayer>();
    if (!player) {
        Log::Info("该mesh没有动作，需要开启动作共享模式");
    }
    return player;
}

void AnimationController::ClipList::Add(Ref<ClipState> state) {
    // The size before the append is the place the state will get: with 2 states held, the default
    // becomes index 2. Of several with that name, the last counts.
    if (state->name == defaultName) {
        defaultIndex = static_cast<int>(states.size());
    }
    states.push_back(state);
}

Ref<ClipState> AnimationController::ClipList::Picked() const {
    return index >= 0 && index < std::ssize(states) ? states[index] : nullptr;
}

}  // namespace dralm
