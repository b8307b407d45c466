#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// Base of the components that exist once for the whole run (the ads manager, the music player).
// The first one registered persists across scene loads; a copy that arrives with a scene loaded
// later removes its whole object.
template <class T>
class TavriSingleton : public engine::Component {
public:
    // Never empty: finds the live T, or makes one on a new object named after T.
    static T* Instance() {
        if (!instance) instance = engine::FindObjectOfType<T>();
        if (!instance) {
            engine::GameObject* holder = engine::GameObject::Create(TypeName());
            T* created = holder->AddComponent<T>();
            instance = created;
        }
        return instance.get();
    }

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (instance && instance.get() != self) {
            engine::Object::Destroy(gameObject());
            return;
        }
        instance = self;
        engine::Engine::DontDestroyOnLoad(gameObject());
    }

protected:
    static inline engine::Ref<T> instance;

private:
    // The unqualified class name, e.g. "AdmobManager".
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
        size_t colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }
};
