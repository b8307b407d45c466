#pragma once
#include "platform/engine/Event.h"
#include "platform/iap/Product.h"

// The event list that receives the record of every purchase to process.
class MyEvents : public engine::Event<const iap::Product&> {
public:
    engine::Event<> MyEvent;  // nothing uses it
};
