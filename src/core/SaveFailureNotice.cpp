/*
 * Builds a hidden message line on a canvas that outlives scene loads, then checks the storage on
 * every update to show or hide it. Create ties the text to the component, and Update weighs the
 * storage's unsaved count against shown_. That flag is set at the first failure and stays set,
 * which limits the log entry and the message to one appearance.
 */
#include "core/SaveFailureNotice.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace {

// Above anything a scene puts on screen.
constexpr int kSortingOrder = 1000;

}  // namespace

SaveFailureNotice* SaveFailureNotice::Create() {
    ui::Canvas* canvas = ui::Widgets::MakeCanvas("SaveFailureNotice");
    // Laid out like the scenes' canvases, so that the message fits every screen.
    canvas->gameObject()->AddComponent<ui::CanvasScaler>();
    canvas->sortingOrder = kSortingOrder;
    // The text is a child of this canvas and the component is added to it, so keeping this one
    // object keeps all three.
    engine::Engine::DontDestroyOnLoad(canvas->gameObject());
    ui::Text* text = ui::Widgets::MakeText(canvas->transform(), "Message");
    if (auto* rect = text->GetComponent<ui::RectTransform>()) {
        rect->SetAnchors({0.5f, 1.0f});
        rect->anchoredPosition = {0.0f, -40.0f};
        rect->sizeDelta = {1200.0f, 60.0f};
    }
    text->fontSize = 24;
    text->color = {1.0f, 0.25f, 0.2f, 1.0f};
    // Only the text is hidden. The canvas object stays active because the component on it needs
    // its updates to notice a failure.
    text->gameObject()->SetActive(false);
    auto* notice = canvas->gameObject()->AddComponent<SaveFailureNotice>();
    notice->message = text;
    return notice;
}

void SaveFailureNotice::Update() {
    ui::Text* text = message.get();
    const prefs::Storage& storage = prefs::PlayerPrefs::Current();
    if (!shown_ && storage.UnsavedCount() > 0) {
        // Set whether or not the text still exists, so the error is logged once rather than on
        // each update.
        shown_ = true;
        const std::string line = Text(storage.UnsavedReason());
        engine::Debug::LogError(line);
        if (text) {
            text->text = line;
            text->gameObject()->SetActive(true);
        }
    } else if (shown_ && text && text->gameObject()->activeSelf() && storage.UnsavedCount() == 0) {
        // shown_ stays true here, so a failure after the storage has caught up does not bring the
        // line back.
        text->gameObject()->SetActive(false);
    }
}

std::string SaveFailureNotice::Text(const std::string& reason) {
    return "Your progress cannot be saved (" +
           (reason.empty() ? std::string("the save file cannot be written") : reason) + "). The game keeps trying.";
}
