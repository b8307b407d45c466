/*
 * Runs a fade in three stages: FadeIn or FadeOut raises the start event and sets one of two flags,
 * Update moves alpha frame by frame, and the last step clears the flag and raises the end event.
 * Reversing a fade midway goes on from the alpha reached so far.
 */
#include "ui/UIScreenFader.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"

void UIScreenFader::OnEnable() { ReInitlize(); }

void UIScreenFader::ReInitlize() {
    engine::GameObject* target = ScreenObject();
    if (!target) return;
    ui::CanvasGroup* group = target->GetComponent<ui::CanvasGroup>();
    if (!group) group = target->AddComponent<ui::CanvasGroup>();
    screen = group;
}

void UIScreenFader::Start() {
    if (FadeInOnStart) FadeIn();
    OnStartEvent.Invoke();
}

void UIScreenFader::FadeIn() {
    if (alpha >= 100.0f) return;
    StartFadeInEvent.Invoke();
    fadeIn = true;
    fadOut = false;
}

void UIScreenFader::FadeOut() {
    // At 0 there is nothing to fade, so neither the start nor the end event comes.
    if (alpha <= 0.0f) return;
    StartFadeOutEvent.Invoke();
    fadeIn = false;
    fadOut = true;
}

void UIScreenFader::Show() {
    if (engine::GameObject* target = ScreenObject()) target->SetActive(true);
}

void UIScreenFader::Hide() {
    if (engine::GameObject* target = ScreenObject()) target->SetActive(false);
}

void UIScreenFader::Update() {
    if (fadeIn && alpha < 100.0f) FadeInStep();
    if (fadOut && alpha > 0.0f) FadeOutStep();
}

// Fades run on the frame's real length: a screen over a paused game (its clock stands still)
// must still come and go.
void UIScreenFader::FadeInStep() {
    // A step covers a share of what is left and would only creep towards 100, so from 90 alpha
    // jumps to the end. With Speed 2 and a frame of 0.02 s, 0 becomes 4, then 7.84.
    if (alpha >= 90.0f) {
        alpha = 100.0f;
        // Cleared before the event, so a listener may start a fade out, whose first step then runs
        // in the same Update.
        fadeIn = false;
        fadeInEvent.Invoke();
    } else {
        alpha = engine::Mathf::Lerp(alpha, 100.0f, Speed * engine::Time::unscaledDeltaTime());
    }
    if (disableAndEnableAfterFade) Show();
    ApplyAlpha();
}

void UIScreenFader::FadeOutStep() {
    if (alpha <= 10.0f) {
        alpha = 0.0f;
        fadOut = false;
        fadeOutEvent.Invoke();
        if (disableAndEnableAfterFade) Hide();
    } else {
        alpha = engine::Mathf::Lerp(alpha, 0.0f, Speed * engine::Time::unscaledDeltaTime());
    }
    ApplyAlpha();
}

void UIScreenFader::ApplyAlpha() {
    if (screen) screen->SetAlpha(alpha / 100.0f);
}

engine::GameObject* UIScreenFader::ScreenObject() const {
    engine::Transform* self = transform();
    return self->childCount() > 0 ? self->GetChild(0)->gameObject() : nullptr;
}
