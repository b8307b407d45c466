#include "houseads/NewA.h"

#include "houseads/NewASlave.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rng/Streams.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

NewA::NewA() = default;

void NewA::Start() {
    if (UserChild) {
        if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
        UiImage = GetComponentInChildren<ui::Image>();
    } else {
        UiImage = GetComponent<ui::Image>();
    }
    if (!UiImage) {
        engine::Debug::LogError("House ads: presenter " + name() + " has no image to show ads in");
        return;
    }
    UiImage->gameObject()->AddComponent<ui::Button>()->onClick.AddListener(this, &NewA::OnClickListener);
    if (!ads) {
        InvokeRepeating(&NewA::RegisterThis, 0.0f, refreshRate);
        return;
    }
    if (!ads->empty()) SetUi();
}

void NewA::RegisterThis() {
    if (isRegistered) {
        CancelInvoke(&NewA::RegisterThis);
        return;
    }
    // The scene's registry is the one that lives (a copy destroys itself as it wakes), met
    // through its class-wide reference: a search of the scenes on every try, which goes on
    // for as long as no registry exists, cost more than the rest of the frame.
    NewAd* registry = NewAd::Singleton();
    if (registry && registry->gameObject()->activeInHierarchy()) registry->RegisterAdObject(*this);
}

void NewA::SetAdDetails(AdList records) {
    ads = std::move(records);
    isRegistered = true;
    SetUi();
}

void NewA::SetUi() {
    // Records can arrive before Start has found the image. This call then does nothing, and Start
    // calls SetUi again once the image is there.
    if (!ads || ads->empty() || !UiImage) return;
    UiImage->SetEnabled(true);
    if (!RandomAds) {
        if (!Has(adindex)) {
            engine::Debug::LogError("House ads: presenter " + name() + " has no record " + std::to_string(adindex));
            return;
        }
        Show(adindex);
        LinkIndex = adindex;
        return;
    }
    ShowRandomPick();
    StartRotation();
}

void NewA::OnEnable() {
    if (RandomAds && UiImage && ads && !ads->empty()) StartRotation();
}

// One rotation per presenter, however often it is registered or fed; none while it is hidden
// (registration goes on then), since a routine cannot run on an inactive object.
void NewA::StartRotation() {
    StopRoutine(rotation_);
    rotation_ = {};
    if (isActiveAndEnabled()) rotation_ = StartRoutine(Rotation());
}

engine::Routine NewA::Rotation() {
    for (;;) {
        // The wait comes first because SetUi has already shown a pick before it starts the
        // rotation.
        co_await engine::WaitForSeconds(refreshRate);
        if (!ads || ads->empty()) co_return;
        ShowRandomPick();
    }
}

void NewA::ShowRandomPick() {
    const int count = static_cast<int>(ads->size());
    LinkIndex = rng::Streams::Named("house ads").Range(0, count - 1);
    if (UseAdsPriority) {
        UseAdsPriority = false;
        if (Has(PriorityIndex))
            LinkIndex = PriorityIndex;
        else
            engine::Debug::LogError("House ads: priority record " + std::to_string(PriorityIndex) + " of presenter " +
                                    name() + " does not exist; showing a random one");
    }
    Show(LinkIndex);
    if (AdType == NewAd::AdTypes::Banner250x350) FillSlots();
}

void NewA::FillSlots() {
    const int count = static_cast<int>(ads->size());
    int k = LinkIndex;
    for (const auto& slot : slaves) {
        // The remainder wraps past the end: with 4 records and record 2 shown, three slots get 3,
        // 0 and 1. An empty slot still uses up its record.
        k = (k + 1) % count;
        if (slot) slot->SetAd((*ads)[static_cast<std::size_t>(k)]);
    }
}

void NewA::Show(int index) { UiImage->sprite = (*ads)[static_cast<std::size_t>(index)].adImage; }

bool NewA::Has(int index) const { return ads && index >= 0 && index < static_cast<int>(ads->size()); }

void NewA::OnClickListener() {
    if (Has(LinkIndex)) (*ads)[static_cast<std::size_t>(LinkIndex)].GoToAppLink();
}
