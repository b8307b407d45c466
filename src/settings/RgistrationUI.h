#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace render {
class Sprite;
}
namespace ui {
class Image;
class InputField;
class Text;
}  // namespace ui
class AvatarBorder;
class ToggleButtonsGroup;
class UIScreenFader;

// The registration screen (a name and an avatar) and every place in the menus that shows them.
class RgistrationUI : public engine::Component {
public:
    engine::Ref<ui::InputField> nameInput;
    engine::Ref<ui::Text> errorText;
    std::vector<engine::Ref<ui::Text>> usernameText;
    std::vector<engine::Ref<ui::Image>> AvatarsImages;
    std::vector<std::shared_ptr<render::Sprite>> Avatars;
    engine::Ref<AvatarBorder> bordersObject;
    engine::Ref<UIScreenFader> RegistrationUI;
    engine::Ref<ToggleButtonsGroup> AvatarGroup;
    // Lets a registered player leave the profile unchanged; a new player must register first.
    engine::Ref<engine::GameObject> closeButton;
    engine::Event<> OnRegisteredFirstTime;

    static constexpr int kMinimumNameLength = 3;
    static constexpr const char* kInvalidName = "Please enter a valid name";

    void Start() override;

    void RegisterUser();
    void ChangeUsername();
    void ShowRegistrationUI();
    // Leaves the profile as saved: the screen fades out and the saved avatar is chosen again.
    void CloseRegistrationUI();

private:
    bool Validate();
    void Accept();
    void ShowError(const std::string& message);
    void ShowProfile(std::string name);
    void ShowAvatarFrame(int avatar);
    void ShowCloseButton();
    // The avatar group shows, and holds, the saved avatar.
    void SelectSavedAvatar();
};
