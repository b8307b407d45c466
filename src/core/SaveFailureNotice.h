#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

// Tells the player that progress is not being saved (a full disk, a broken card): a line on top
// of every screen, and an error in the log, which the game also prints on standard error. It
// appears once, at the first write the storage could not make, and goes when the storage has
// caught up; the storage itself keeps retrying. It survives scene loads.
class SaveFailureNotice : public engine::Component {
public:
    // Makes the notice with its own canvas above the scenes', hidden until needed.
    static SaveFailureNotice* Create();

    void Update() override;

    engine::Ref<ui::Text> message;
    bool shown() const { return shown_; }

    static std::string Text(const std::string& reason);

private:
    bool shown_ = false;
};
