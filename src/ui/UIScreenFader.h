#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class CanvasGroup;
}

// Fades a screen (its first child) in and out through a canvas group, with events at the start
// and the end of each fade.
class UIScreenFader : public engine::Component {
public:
    bool FadeInOnStart = false;
    // Show the screen while fading in and hide it once a fade out has ended.
    bool disableAndEnableAfterFade = false;
    // Each frame covers Speed × frame time of the distance still to go.
    float Speed = 2.0f;
    float alpha = 0.0f;  // percent
    bool fadeIn = false;
    bool fadOut = false;
    engine::Event<> OnStartEvent;
    engine::Event<> fadeOutEvent;
    engine::Event<> fadeInEvent;
    engine::Event<> StartFadeOutEvent;
    engine::Event<> StartFadeInEvent;
    engine::Ref<ui::CanvasGroup> screen;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void FadeIn();
    void FadeOut();
    void Show();
    void Hide();
    void ReInitlize();

private:
    engine::GameObject* ScreenObject() const;
    void FadeInStep();
    void FadeOutStep();
    void ApplyAlpha();
};
