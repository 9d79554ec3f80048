// Compares what is inside a trigger with what was inside it a step ago, and tells both parties of the difference.
// Listeners may disable or destroy anything meanwhile.
#pragma once

#include "engine/physics/Physics.h"

namespace vexa {

class TriggerContacts {
public:
    explicit TriggerContacts(Physics& physics) : physics_(physics) {}

    void update(Collider& trigger);

private:
    using Contact = Collider::Contact;
    using Handler = void (TriggerListener::*)(Collider&);

    static bool isLive(const Contact& contact);
    static bool holds(const std::vector<Contact>& contacts, const Contact& contact);
    static void report(const Contact& trigger, const Contact& other, Handler handler);
    static void tell(Collider& collider, Collider& other, Handler handler);
    void findInside(Collider& trigger);

    Physics& physics_;
    std::vector<Contact> now_, before_;
};

}  // namespace vexa
