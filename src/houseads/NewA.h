#pragma once
#include <optional>
#include <vector>

#include "houseads/AdList.h"
#include "houseads/NewAd.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace ui {
class Image;
}
class NewASlave;

// A house-ad presenter: shows one record of its kind, a new random pick every refreshRate
// seconds (or always record adindex), and opens the shown ad's store page when tapped. A banner
// also fills its slots with the records that follow the shown one.
class NewA : public engine::Component {
public:
    NewAd::AdTypes AdType = NewAd::AdTypes::FullScreen;
    bool UserChild = false;
    bool RandomAds = true;
    int adindex = 0;
    float refreshRate = 3.0f;
    bool UseAdsPriority = false;
    int PriorityIndex = 0;
    engine::Ref<ui::Image> UiImage;
    int LinkIndex = 0;
    bool isRegistered = false;
    std::optional<AdList> ads;
    std::vector<engine::Ref<NewASlave>> slaves;

    NewA();
    void Start() override;
    // Hiding the presenter's object stops its rotation; showing it again resumes it.
    void OnEnable() override;

    void RegisterThis();
    void SetAdDetails(AdList records);
    void SetUi();
    void OnClickListener();

private:
    engine::Routine Rotation();
    void StartRotation();
    void ShowRandomPick();
    void FillSlots();
    void Show(int index);
    bool Has(int index) const;

    engine::RoutineHandle rotation_;
};
