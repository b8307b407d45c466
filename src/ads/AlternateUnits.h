#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdmobManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

// Makes the unit of one alternate as a child of the manager, appended to the manager's list of
// its kind. With `replace`, an earlier child object and list entries of the same name go first,
// so running the creation again for a main unit of the same id replaces rather than duplicates.
class AlternateUnits {
public:
    template <class Unit>
    static Unit* Make(const std::string& name, std::vector<engine::Ref<Unit>>& list, bool replace) {
        AdmobManager* manager = AdmobManager::Instance();
        engine::Transform* parent = manager->transform();
        if (replace) {
            if (engine::Transform* old = parent->Find(name)) engine::Object::DestroyImmediate(old->gameObject());
            std::erase_if(list, [&name](const engine::Ref<Unit>& unit) { return !unit || unit->ID == name; });
        }
        Unit* unit = engine::GameObject::Create(name, parent)->template AddComponent<Unit>();
        unit->ID = name;
        unit->isAlternate = true;
        unit->MultipleAlternates = false;
        list.emplace_back(unit);
        return unit;
    }

    // Whether the main unit's current alternate is one of its alternates.
    template <class Main>
    static bool InRange(const Main& main) {
        return main.currentAlternate >= 0 && main.currentAlternate < static_cast<int>(main.Alternates.size());
    }
    // Sets the current alternate's loaded flag; false when there is no current alternate.
    template <class Main, class Entry>
    static bool Mark(Main& main, bool Entry::*flag, bool loaded) {
        if (!InRange(main)) return false;
        main.Alternates[main.currentAlternate].*flag = loaded;
        return true;
    }
    // Moves on to the next alternate; false when that wrapped round to the first.
    template <class Main>
    static bool Step(Main& main) {
        main.currentAlternate = (main.currentAlternate + 1) % static_cast<int>(main.Alternates.size());
        return main.currentAlternate != 0;
    }
};
