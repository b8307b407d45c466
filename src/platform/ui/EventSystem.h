#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/PointerEventData.h"

namespace ui {

class Selectable;
class SelectionOutline;
class Slider;

// Keeps the interface's current selection (the control pressed last) and delivers pointer
// events to the components that handle them. One per scene is usual; the first enabled one is
// current, and each frame it routes the mouse and the fingers of the input layer: a press goes
// to the topmost raycast-target graphic under it (bubbling to the object that handles it), a
// release over the same control clicks it, a move past the drag threshold starts a drag, and
// what is typed goes to the focused text field.
//
// The keyboard navigates too. Tab and Shift+Tab start it (and walk the reachable controls in
// drawing order); from then on the arrow keys move the selection to the nearest reachable control
// that way, Enter or Space presses the selected control (a button clicks, a toggle flips, a
// drop-down opens with its chosen option selected and Enter picks the selected one, a text field
// takes the typing), Left and Right step a selected slider, and an outline shows the selected
// control. Navigation ends with a press of the pointer or when the selected control goes out of
// reach (hidden, locked, behind a dialog), so that the arrows and Space are the driver's again.
// Escape works without navigating: it ends a text field's edit, closes an open drop-down, or
// presses the topmost reachable EscapeButton. A game pad does the same through its d-pad, A, B,
// Start and Back (see ReadPad).
class EventSystem : public engine::Component {
public:
    static EventSystem* current();

    // Empty once the selected object is destroyed.
    engine::GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // nullptr clears the selection.
    void SetSelectedGameObject(engine::GameObject* object) { selected_ = object; }

    // Delivers the event to every enabled component on `target` (not its parents or children)
    // that implements the matching handler interface, in component order. Returns how many
    // received it. A handler may destroy the object; delivery then stops.
    static int SendPointerEvent(engine::GameObject* target, PointerEventType type, PointerEventData& eventData);
    // Delivers the event to the first object, from `target` up through its parents, that has
    // an enabled handler for it (what a hit on a button's label does). Returns that object,
    // or nullptr when nothing handled it.
    static engine::GameObject* BubblePointerEvent(engine::GameObject* target, PointerEventType type,
                                                  PointerEventData& eventData);

    // The object, from `target` up through its parents, that has an enabled handler for the
    // event (without delivering it); nullptr when none has.
    static engine::GameObject* FindHandler(engine::GameObject* target, PointerEventType type);

    // The objects of the raycast-target graphics under a screen point, topmost first: drawn,
    // not clipped away by a mask, under no canvas group that lets hits through.
    static std::vector<engine::GameObject*> RaycastAll(engine::Vector2 screenPoint);
    static void RaycastAll(engine::Vector2 screenPoint, std::vector<engine::GameObject*>& hits);
    // Some interface element under the point takes presses, and an event system is running
    // (without one the interface takes no presses).
    static bool IsPointerOverUi(engine::Vector2 screenPoint);

    enum class NavigationKey { Next, Previous, Up, Down, Left, Right, Submit, Cancel };
    // One key press, as Update reads it from the input layer (Tab, Shift+Tab, the arrows, Enter
    // or Space, Escape); a front end without one may call it itself.
    void KeyPressed(NavigationKey key);
    // While capturing, the event system reads no keys and no pad buttons (nor in the frame the
    // capture ends): a control waiting for the key the player wants to bind takes it.
    void CaptureKeys(bool capturing);
    bool capturingKeys() const { return capturingKeys_; }
    // The keyboard moves the selection now (Tab was pressed, and the selection is in reach).
    bool navigatingByKeys() const { return navigating_; }
    // The current event system navigates by keys, or a layer covers the game (a full-screen
    // ad): the keyboard belongs to the interface.
    static bool KeyboardTakenByInterface();
    // A layer over the whole game says it is up or down again; while any is up the game's keys
    // do nothing, as its presses reach nothing under it.
    static void CoverGame(bool covering);
    // The arrow keys start navigating as Tab does (screens without driving, where the arrows
    // have nothing else to do). Off by default.
    bool arrowsStartNavigation = false;
    // How far one press of Left or Right moves a slider without whole numbers, as a share of
    // its range (with whole numbers: by one).
    float sliderStep = 0.1f;

    // The control the mouse rests on (what a press there would go to); nullptr when it rests on
    // none or no mouse has moved yet (touches do not hover). Judged as the mouse moves, and
    // every kHoverRefreshFrames frames while it rests.
    engine::GameObject* hoveredObject() const { return hovered_.get(); }

    // Where a press that hits no interface element lands in the world: the object under it (the
    // picking module's raycast through the main camera), which then takes the press, its drag and
    // its release as a control would, so a drag across the garage's car turns it. One at a time;
    // `owner` clears only its own.
    using WorldRaycaster = std::function<engine::GameObject*(engine::Vector2 screenPoint)>;
    static void SetWorldRaycaster(const void* owner, WorldRaycaster raycaster);
    static void ClearWorldRaycaster(const void* owner);

    // What the last click went to (empty once it is destroyed) and in which frame: how a
    // scripted player knows its click was taken, and not lost to a screen that came over it.
    engine::GameObject* lastClicked() const { return lastClicked_.get(); }
    std::uint64_t lastClickFrame() const { return lastClickFrame_; }

    // Pixels a pointer moves from where it was pressed before a drag begins.
    float pixelDragThreshold = 10.0f;

    // One pointer's press, move and release (the mouse is -1, fingers their id). Update feeds
    // them from the input layer; a front end without one may call them itself.
    void PointerPressed(int pointerId, engine::Vector2 position);
    void PointerMoved(int pointerId, engine::Vector2 position);
    // `canceled`: the press ends without a click (a finger taken over by the system).
    void PointerReleased(int pointerId, engine::Vector2 position, bool canceled = false);
    // Characters typed, "\b" erasing one and "\n" confirming, for the focused text field.
    void TextTyped(const std::string& typed);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEventData data;
        engine::Ref<engine::GameObject> press;  // took the press (its up and click go there)
        engine::Ref<engine::GameObject> click;  // handles a click where the press began
        engine::Ref<engine::GameObject> drag;   // would take a drag begun here
        bool eligibleForClick = true;
    };
    void ReadInput();
    void ReadKeys();
    void ReadPad();
    // A key press; an arrow starts navigating when `arrowsStart`.
    void Pressed(NavigationKey key, bool arrowsStart);
    void LeaveFocusedField(engine::GameObject* pressed);
    Selectable* SelectedSelectable() const;
    // Selects `to` by keyboard (nothing happens for nullptr).
    void NavigateTo(Selectable* to);
    void Submit(Selectable& selected);
    // After a press by key: into the controls the press brought up, if the pressed one stays
    // (waiting a few frames for what fades in).
    void FollowWhatOpened(Selectable* pressed, const std::vector<Selectable*>& before);
    void KeepFollowing();
    void Cancel();
    void StepSlider(Slider& slider, int steps);
    // Ends navigation when the selection went out of reach.
    void KeepSelectionInReach();
    void ShowOutline();

    static constexpr int kFollowFrames = 45;  // a screen's fade-in, with room to spare
    struct Follow {
        engine::Ref<Selectable> pressed;
        std::vector<engine::Ref<Selectable>> before;  // reachable before the press
        int framesLeft = 0;
    };
    Follow follow_;
    bool navigating_ = false;
    bool capturingKeys_ = false;
    uint64_t captureEndedFrame_ = UINT64_MAX;
    engine::Ref<Selectable> openedDropdown_;  // whose list the keyboard went into
    engine::Ref<SelectionOutline> outline_;
    void TrackHover(engine::Vector2 mouse);

    engine::Ref<engine::GameObject> selected_;
    std::map<int, Pointer> pointers_;
    std::vector<std::map<int, Pointer>::node_type> spareNodes_;  // of lifted pointers
    Pointer& StartPointer(int pointerId);
    void EndPointer(std::map<int, Pointer>::iterator at);
    engine::Vector2 lastMouse_{};
    engine::Ref<engine::GameObject> hovered_;
    std::vector<engine::GameObject*> hoverHits_;  // the hover test's, kept for its storage
    engine::Ref<engine::GameObject> lastClicked_;
    std::uint64_t lastClickFrame_ = 0;
    bool mouseMoved_ = false;
    int framesSinceHover_ = 0;
    static constexpr int kHoverRefreshFrames = 8;
};

}  // namespace ui
