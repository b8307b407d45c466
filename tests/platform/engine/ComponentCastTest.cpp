#include "platform/engine/ComponentCast.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/EngineTest.h"

namespace {

// A small family: a base, one below it, an interface beside the component base (so its part
// sits at an offset inside the object), and a stranger.
class Part : public engine::Component {};
class Wheel : public Part {};
class Listener {
public:
    virtual ~Listener() = default;
    virtual int Heard() const = 0;
};
class Horn : public engine::Component, public Listener {
public:
    int Heard() const override { return 7; }
};
class Stranger : public engine::Component {};

class ComponentCastTest : public EngineTest {};

// Whatever the query, the kept answer is the runtime's: the same object, or none, at the same
// address (the interface's part included), from the first ask and from the kept one.
TEST_F(ComponentCastTest, AnswersAsTheRuntimesCastDoesForEveryKindOfQuery) {
    engine::GameObject* go = Make("car");
    engine::Component* components[] = {go->AddComponent<Part>(), go->AddComponent<Wheel>(), go->AddComponent<Horn>(),
                                       go->AddComponent<Stranger>(), Make("other car")->AddComponent<Horn>()};
    struct Query {
        const char* type;
        std::function<void(engine::Component*)> check;
    };
    const Query queries[] = {
        {"Part", [](engine::Component* c) { EXPECT_EQ(engine::ComponentCast<Part>::From(c), dynamic_cast<Part*>(c)); }},
        {"Wheel",
         [](engine::Component* c) { EXPECT_EQ(engine::ComponentCast<Wheel>::From(c), dynamic_cast<Wheel*>(c)); }},
        {"Listener",
         [](engine::Component* c) { EXPECT_EQ(engine::ComponentCast<Listener>::From(c), dynamic_cast<Listener*>(c)); }},
        {"const Horn",
         [](engine::Component* c) {
             EXPECT_EQ(engine::ComponentCast<const Horn>::From(c), dynamic_cast<const Horn*>(c));
         }},
    };
    for (const Query& q : queries)
        for (int pass = 0; pass < 2; ++pass)
            for (engine::Component* c : components) {
                SCOPED_TRACE(std::string(q.type) + " of " + typeid(*c).name() + (pass ? " (kept)" : " (first)"));
                q.check(c);
            }
    EXPECT_EQ(engine::ComponentCast<Part>::From(static_cast<engine::Component*>(nullptr)), nullptr);
    EXPECT_EQ(engine::ComponentCast<Listener>::From(components[2])->Heard(), 7);
}

// The lookups of every frame go through it: a base finds the first component of any class
// below it, an interface the first that implements it.
TEST_F(ComponentCastTest, GetComponentFindsBasesAndInterfacesInOrder) {
    engine::GameObject* go = Make("car");
    go->AddComponent<Stranger>();
    auto* wheel = go->AddComponent<Wheel>();
    auto* horn = go->AddComponent<Horn>();
    EXPECT_EQ(go->GetComponent<Part>(), wheel);
    EXPECT_EQ(go->GetComponent<Listener>(), static_cast<Listener*>(horn));
    EXPECT_EQ(go->GetComponents<engine::Component>().size(), 3u);
    EXPECT_EQ(Make("bare")->GetComponent<Listener>(), nullptr);
}

}  // namespace
